#pragma once

#include "platform/time/Millis.h"

#include <string>

namespace wt {

class Mixer;

/// What the platform asks of the machine it runs on. The back end in turn feeds it input and time, and shows its
/// pictures.
class Backend {
public:
    virtual ~Backend() = default;

    /// Null when there is no speaker.
    virtual Mixer* mixer() = 0;
    /// How far the app's clock, standing at `now`, is behind real time.
    virtual Millis lateness(Millis now) const = 0;
    virtual void keepAwake(bool awake) = 0;
    virtual bool openUrl(const std::string& url) = 0;
};

} // namespace wt
