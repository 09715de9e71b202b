/*
 * Feeds small XML texts to ClientConfig and checks the time-outs and byte limits that come out.
 * Each case is wrapped in a root element, parsed and passed to initData, which writes static
 * fields that the test then reads. Those fields outlive a test, so the fixture loads the shipped
 * file again after each one.
 */
#include "lib/utils/ClientConfig.h"
#include "support/XmlFixture.h"

#include <QDomDocument>
#include <gtest/gtest.h>

using namespace vexa::lib;

namespace {

// The time-outs and download caps: read when the file gives a positive number, else their defaults
// (a missing, empty, zero, negative or unreadable value would otherwise switch a bound off).
struct LimitCase {
    const char* name;
    const char* xml; // inside <root>
    int loginTimeout;
    qint64 photoBytes;
    qint64 pictureBytes;
    int stallTime;
};

class ConfiguredLimits : public testing::TestWithParam<LimitCase> {
protected:
    // Without this, values such as the 5000 ms login time-out would stay in the static fields for
    // whatever test runs next in the process.
    void TearDown() override {
        QDomDocument shipped = vexa::test::loadXml(vexa::test::shippedAsset("client_config.xml"));
        ClientConfig::getInstance().initData(shipped);
    }
};

TEST_P(ConfiguredLimits, AreReadOrFallBackToTheirDefaults) {
    const LimitCase& c = GetParam();
    QDomDocument doc;
    // Stops here if the case itself is malformed, as the values checked below would then say
    // nothing about the limits.
    ASSERT_TRUE(doc.setContent(QByteArray("<root>") + c.xml + "</root>")) << c.name;
    ClientConfig::getInstance().initData(doc);
    EXPECT_EQ(ClientConfig::loginTimeout, c.loginTimeout) << c.name;
    EXPECT_EQ(ClientConfig::photoBytes, c.photoBytes) << c.name;
    EXPECT_EQ(ClientConfig::pictureBytes, c.pictureBytes) << c.name;
    EXPECT_EQ(ClientConfig::stallTime, c.stallTime) << c.name;
    // No case gives a stableTime, so it must come out as the default whatever its neighbours hold.
    EXPECT_EQ(ClientConfig::stableTime, ClientConfig::DEFAULT_STABLE_TIME) << c.name;
}

using C = ClientConfig;

// The last case holds numbers too large for the fields: 1e300 ms becomes 24 * 3600 * 1000 =
// 86400000, which fits an int, and 1e30 bytes becomes 2^40. The qint64 cast must come before the
// shift, since a 32-bit int cannot be shifted by 40. Elements that a case leaves out take their
// defaults independently of those it gives.
INSTANTIATE_TEST_SUITE_P(
    All, ConfiguredLimits,
    testing::Values(
        LimitCase{"nothing given", "", C::DEFAULT_LOGIN_TIMEOUT, C::DEFAULT_PHOTO_BYTES,
                  C::DEFAULT_PICTURE_BYTES, C::DEFAULT_STALL_TIME},
        LimitCase{"given",
                  "<session><loginTimeout>5000</loginTimeout></session><downloads><photoBytes>1024"
                  "</photoBytes><pictureBytes>2048</pictureBytes><stallTime>700</stallTime></downloads>",
                  5000, 1024, 2048, 700},
        LimitCase{"zero, negative, empty and text",
                  "<session><loginTimeout>0</loginTimeout></session><downloads><photoBytes>-1"
                  "</photoBytes><pictureBytes></pictureBytes><stallTime>soon</stallTime></downloads>",
                  C::DEFAULT_LOGIN_TIMEOUT, C::DEFAULT_PHOTO_BYTES, C::DEFAULT_PICTURE_BYTES,
                  C::DEFAULT_STALL_TIME},
        LimitCase{"beyond a day or a terabyte is held there",
                  "<session><loginTimeout>1e300</loginTimeout></session><downloads><photoBytes>1e30"
                  "</photoBytes></downloads>",
                  24 * 3600 * 1000, qint64(1) << 40, C::DEFAULT_PICTURE_BYTES, C::DEFAULT_STALL_TIME}));

} // namespace
