/*
 * Separates offering vibration to the player from actually vibrating. The offer depends on the
 * model, while a request reaches the host if the device reports a vibrator and consent stands.
 */
#include <gtest/gtest.h>

#include "support/bareShell.h"

namespace shell {

TEST(Vibration, IsOfferedByModelButNeedsOnlyAVibratorAndConsent) {
    struct Case {
        const char* device;
        bool reportsVibrator;
        bool isOffered;
    };
    const Case cases[] = {{"iphone", true, true},
                          {"ipad", true, false},
                          {"android", true, true},
                          {"android", false, false},
                          {"simulator", false, true}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.device);
        auto device = engine::describeDevice(expected.device);
        device.hasVibrator = expected.reportsVibrator;
        BareShell game(core::Edition::spinner, device);
        core::VibrateManager& vibration = game.shell.vibrateManager;

        EXPECT_EQ(vibration.hasVibrator(), expected.isOffered);
        vibration.vibrate({0ms, 25ms});
        vibration.setCanVibrate(false);
        vibration.vibrate({0ms, 25ms});
        // The one request comes from the first call, as the second follows the withdrawal of
        // consent. The ipad row vibrates although it is not offered.
        EXPECT_EQ(game.host.requests.vibrations.size(), expected.reportsVibrator ? 1U : 0U);
    }
}

}  // namespace shell
