#pragma once

#include "platform/InputAccess.h"
#include "platform/fake/FakeCallLog.h"

namespace platform {

// Access answers that the test sets. The tests and requests are logged as "test trust",
// "test post events", "request trust" and "request post events"; what keeps the session from
// trusting the program is not logged.
class FakeInputAccess final : public InputAccess {
public:
    explicit FakeInputAccess(FakeCallLog& calls) : calls_(calls) {}

    bool isTrusted() const override;
    InputObstacle obstacle() const override;
    bool mayPostEvents() const override;
    void requestTrust() override;
    void requestPostEventAccess() override;
    bool asksEachRequest() const override { return asksEveryRequest; }

    bool trusted = true;
    bool asksEveryRequest = false;
    bool postEventsAllowed = true;
    InputObstacle untrustedBecause = InputObstacle::missingXTest;

private:
    FakeCallLog& calls_;
};

}  // namespace platform
