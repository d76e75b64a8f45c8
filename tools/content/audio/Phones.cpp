/*
 * Finds the phones of a text by talking to a Festival process over a socket. Starting the process
 * sends it the script that defines `describe` and the words of our own pronunciation table;
 * phonesOf() then calls `describe` and reads a line of four tab-separated fields for each phone.
 * pronunciationsIn() needs no process: it gives the table's entries that a text uses, so its
 * result changes when one of them does.
 */
#include "content/audio/Phones.h"

#include "content/Sources.h"
#include "platform/core/CHandle.h"
#include "platform/core/Strings.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <stdexcept>

namespace wt::content {
namespace {

/// Word to phones.
const std::map<std::string, std::string>& pronunciations() {
    static const auto table = [] {
        std::map<std::string, std::string> entries;
        // A line counts only if it splits into exactly two parts at the colon and does not start
        // with a hash. A later line for the same word replaces the earlier one.
        for (const std::string& line : split(readSource("data/pronunciation.txt"), "\n"))
            if (const auto parts = split(line, ":"); parts.size() == 2 && !line.starts_with('#'))
                entries[parts[0]] = parts[1];
        return entries;
    }();
    return table;
}

// Runs the text analysis without making a sound, and prints a line a phone.
constexpr const char* setUp = R"scheme(
(voice_cmu_us_slt_arctic_hts)
(define (describe text)
  (let ((utt (eval (list 'Utterance 'Text text))) (count 0))
    (mapcar (lambda (step) (step utt))
            (list Initialize Text Token_POS Token POS Phrasify Word Pauses Intonation PostLex Duration))
    (mapcar (lambda (token)
              (if (not (item.parent token)) (begin (set! count (+ count 1)) (item.set_feat token 'number count))))
            (utt.relation.items utt 'Token))
    (mapcar (lambda (phone)
              (format t "%s\t%s\t%s\t%s" (item.name phone) (item.feat phone "ph_vc")
                      (item.feat phone "R:SylStructure.parent.parent.R:Token.parent.number")
                      (hts_feats_output_string phone)))
            (utt.relation.items utt 'Segment))))
)scheme";

/// Festival takes half a second to start, so each thread keeps one running.
class Festival {
public:
    Festival() {
        int ends[2];
        // One pair carries both directions. Close-on-exec keeps a Festival started by another
        // thread from inheriting these ends; it would hold the socket open, and this process would
        // not see its input end.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("cannot make a socket");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const char* arguments[] = {"festival", "--heap", "1500000", "--pipe", nullptr};
        const int error =
            posix_spawnp(&process_, "festival", &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Only the child may keep this end. With a copy open here, reading would wait forever
        // after Festival had died.
        close(ends[1]);
        socket_.reset(fdopen(ends[0], "r"));
        // Checked only after the clean-up, so that a failure leaks neither the actions nor a
        // socket end.
        if (error != 0) throw std::runtime_error("cannot start festival");

        std::string script = setUp;
        for (const auto& [word, phones] : pronunciations())
            script += fmt::format("(lex.add.entry (list \"{}\" nil (lex.syllabify.phstress '({}))))\n", word, phones);
        ask(script);
    }
    // Closing the socket ends Festival's input, which makes it quit. Waiting first would never
    // return.
    ~Festival() {
        socket_.reset();
        waitpid(process_, nullptr, 0);
    }

    // Has Festival print "done" after the commands and collects the lines before it. Every reply
    // must be read up to that line, or the rest would turn up in the next one.
    std::vector<std::string> ask(const std::string& commands) {
        const std::string text = commands + "\n(format t \"done\\n\")\n(fflush nil)\n";
        // Without MSG_NOSIGNAL, writing to a Festival that has died would kill the whole program;
        // this way the reading below meets the end and throws.
        send(fileno(socket_.get()), text.data(), text.size(), MSG_NOSIGNAL);
        std::vector<std::string> lines;
        for (char line[2048]; std::fgets(line, sizeof line, socket_.get()); lines.emplace_back(trimmed(line)))
            if (trimmed(line) == "done") return lines;
        throw std::runtime_error("festival has stopped");
    }

private:
    pid_t process_ = 0;
    CHandle<std::FILE, std::fclose> socket_;
};

} // namespace

std::vector<Phone> phonesOf(const std::string& text) {
    thread_local Festival festival;
    std::string plain = text;
    // The text goes inside a Scheme string, which a quote would end and a backslash would alter.
    std::erase_if(plain, [](char c) { return c == '"' || c == '\\'; });
    std::vector<Phone> phones;
    // A "+" in the second field marks a vowel. Words are numbered from 1 in the script and from 0
    // here, so "3" becomes 2, and a phone without a word, such as a pause, gets -1.
    for (const std::string& line : festival.ask("(describe \"" + plain + "\")"))
        if (const auto fields = split(line, "\t"); fields.size() == 4)
            phones.push_back(
                {fields[0], fields[1] == "+", toInt(fields[2]).value_or(0) - 1, split(fields[3], " ").back()});
    if (phones.empty()) throw std::runtime_error("festival cannot pronounce \"" + text + "\"");
    return phones;
}

std::string pronunciationsIn(const std::string& text) {
    std::string found, word;
    // The added space ends the last word, which would otherwise not be looked up. Entries are
    // joined in the order of the text, and words not in the table add nothing.
    for (const char c : lowerCase(text) + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            word += c;
            continue;
        }
        if (const auto entry = pronunciations().find(word); entry != pronunciations().end()) found += entry->second;
        word.clear();
    }
    return found;
}

} // namespace wt::content
