/*
 * Runs HTTP requests on one libcurl multi handle, driven by a repeating timer instead of a thread.
 * Http::fetch queues a Transfer and sees that the timer runs; each poll first lets libcurl move
 * data and mark what has finished, and then reports, so that callers' callbacks run outside
 * libcurl and may start new requests. Monitor is built on fetch: it alternates a probe with a wait
 * and passes on only changes. Transfers share ownership of the multi handle, so one that a caller
 * still holds can outlive the Http.
 */
#include "platform/net/Http.h"

#include "platform/core/CHandle.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/time/Timers.h"

#include <curl/curl.h>

#include <algorithm>

namespace wt {
namespace {

constexpr Millis pollPeriod = 10ms;
constexpr Millis probePatience = 5s;
// Counted from the end of a probe, so a server that stays silent is tried about every ten seconds:
// 5 s of patience, then 5 s of waiting.
constexpr Millis probePeriod = 5s;
constexpr std::size_t largestBody = 256 << 20;

// Names and values are encoded before they are joined, so a separator inside a value does not
// split it: q with the value x&y becomes q=x%26y.
std::string formBody(const Request& request) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : request.form) fields.push_back(percentEncoded(name) + "=" + percentEncoded(value));
    return join(fields, "&");
}

} // namespace

bool isWebAddress(const std::string& text) {
    // The unsigned type matters: as signed chars, the bytes of UTF-8 text above 0x7F would be
    // negative and count as control characters.
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
    const std::string lower = lowerCase(text);
    const CHandle<CURLU, curl_url_cleanup> url(curl_url());
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
}

std::string urlPath(std::string_view path) {
    auto names = split(path, "/");
    // Encoding the path as a whole would turn its slashes into %2F as well.
    for (std::string& name : names) name = percentEncoded(name);
    return join(names, "/");
}

class Http::Transfer : public Callback<Reply> {
public:
    Transfer(std::shared_ptr<void> multi, Request request, Function onDone, Millis now)
        : Callback(Kind::Other, std::move(onDone)), multi_(std::move(multi)), request_(std::move(request)),
          lastHeard_(now) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L << 10);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // perform() gets back from a finished easy handle to its Transfer through this pointer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request_.url.starts_with("http://127.0.0.1")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // libcurl must copy the fields here, because the string from formBody is gone at the end
        // of the statement.
        if (!request_.form.empty()) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody(request_).c_str());
        curl_multi_add_handle(multi_.get(), easy);
    }
    // Ended here and not left to the base class, from whose destructor a virtual call would no
    // longer reach the onEnd below.
    ~Transfer() override { end(); }

    void finish(CURLcode result) { result_ = result; }
    bool underWay() const { return live() && !result_; }
    bool youngerThan(Millis age) const { return std::chrono::steady_clock::now() - started_ < age; }

    // Progress comes first, so that the last bytes are announced before the reply. Only body bytes
    // renew the patience: with 15 s of it and the last bytes seen at 3 s, the first poll after 18
    // s fails the request.
    void report(Millis now, Log& log) {
        if (live() && body_.size() > reported_) {
            reported_ = body_.size();
            lastHeard_ = now;
            curl_off_t total = 0;
            curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // libcurl gives -1 for an unknown length, which becomes 0 here.
            if (request_.onProgress) request_.onProgress(reported_, std::max<curl_off_t>(total, 0));
        }
        if (underWay() && now - lastHeard_ > request_.patience) finish(CURLE_OPERATION_TIMEDOUT);
        // Asked again because the progress callback may have ended this transfer, and onEnd gives
        // up the easy handle.
        if (!live() || !result_) return;

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // libcurl can be content with an answer that is no success: a 304 gives 3 here and so
        // counts as a failure.
        if (*result_ == CURLE_OK && status / 100 == 2) return callOnce(std::move(body_));
        log.line("{} failed: {} (status {})", request_.url, curl_easy_strerror(*result_), status);
        callOnce(std::nullopt);
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->body_;
        // Returning less than was offered makes libcurl abort the transfer with a write error,
        // which report() then passes on as a failure.
        if (body.size() + count > largestBody) return 0;
        body.append(bytes, count);
        return count;
    }
    void onEnd() override {
        Callback::onEnd();
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi_.get(), easy_.get());
        easy_.reset();
        body_ = std::string();
    }

    std::shared_ptr<void> multi_;
    CHandle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    Request request_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Millis lastHeard_;
    std::string body_;
    std::size_t reported_ = 0;
    std::optional<CURLcode> result_;
};

class Http::Monitor : public Callback<bool>, public std::enable_shared_from_this<Monitor> {
public:
    Monitor(Http& http, std::string url, Function onReport)
        : Callback(Kind::Other, std::move(onReport)), http_(http), url_(std::move(url)) {}

    // Http::monitor makes the first call, as shared_from_this() does not work until a shared_ptr
    // owns the monitor.
    void probe() {
        next_ =
            Job(http_.fetch({.url = url_, .patience = probePatience}, [self = shared_from_this()](const Reply& reply) {
                // The next wait is in place before the report, so a listener that ends the monitor
                // from its callback has that wait cancelled too.
                self->next_ = Job(self->http_.timers_.after(probePeriod, [self] { self->probe(); }));
                // Empty at first, which differs from both answers, so the first result is reported
                // whatever it is. Success, success, failure gives true, then false.
                if (std::exchange(self->reachable_, reply.has_value()) != reply.has_value())
                    self->call(reply.has_value());
            }));
    }

private:
    void onEnd() override {
        Callback::onEnd();
        next_.cancel();
    }

    // Used again for each probe, so it must outlive the monitor.
    Http& http_;
    std::string url_;
    std::optional<bool> reachable_;
    // The one pending step, either a fetch or the wait after it.
    Job next_;
};

Http::Http(Timers& timers, Log& log) : timers_(timers), log_(log) {}

Http::~Http() = default;

std::shared_ptr<Task> Http::fetch(Request request, std::function<void(Reply)> onDone) {
    if (!multi_) multi_.reset(curl_multi_init(), curl_multi_cleanup);
    if (!polling_) polling_ = Job(timers_.every(pollPeriod, [this] { poll(); }));
    return transfers_.emplace_back(
        std::make_shared<Transfer>(multi_, std::move(request), std::move(onDone), timers_.now()));
}

std::shared_ptr<Task> Http::monitor(std::string url, std::function<void(bool)> onReport) {
    auto monitor = std::make_shared<Monitor>(*this, std::move(url), std::move(onReport));
    monitor->probe();
    return monitor;
}

void Http::perform() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
}

void Http::poll() {
    perform();
    // With a grace of 0 no transfer is young enough, and the loop below is skipped.
    const auto worthWaitingFor = [this](const auto& t) { return t->underWay() && t->youngerThan(realTimeGrace_); };
    while (std::ranges::any_of(transfers_, worthWaitingFor)) {
        curl_multi_poll(multi_.get(), nullptr, 0, 5, nullptr);
        perform();
    }
    // A copy, because a callback may call fetch, and growing transfers_ during the loop would
    // invalidate its iterators.
    const auto transfers = transfers_;
    for (const auto& transfer : transfers) transfer->report(timers_.now(), log_);
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->live(); });
    if (transfers_.empty()) polling_.cancel();
}

} // namespace wt
