/*
 * Checks how addresses are sorted into files below the assets folder, network addresses and
 * refusals, and where that folder is taken from. The folder override is static, so each test
 * clears it when done; the resolve cases use a fixed path and compare text, so nothing has to
 * exist on disk.
 */
#include "platform/loader/AssetLocator.h"

#include <gtest/gtest.h>

using namespace vexa::platform;

namespace {

struct LocatorCase {
    const char* address;
    AssetLocator::Kind kind;
    const char* local; // path below the assets folder for Local
};

class AssetLocatorResolve : public testing::TestWithParam<LocatorCase> {
protected:
    void SetUp() override { AssetLocator::setAssetsDirOverride("/opt/vexa/assets"); }
    void TearDown() override { AssetLocator::setAssetsDirOverride({}); }
};

} // namespace

TEST_P(AssetLocatorResolve, MapsAddressesIntoTheAssetsFolderOrTheNetworkOrRefusesThem) {
    const auto& c = GetParam();
    const auto r = AssetLocator::resolve(QString::fromUtf8(c.address));
    EXPECT_EQ(r.kind, c.kind) << c.address << " " << r.reason.toStdString();
    // The local path is compared only for Local cases, since the other rows leave it empty.
    if (c.kind == AssetLocator::Kind::Local) {
        EXPECT_EQ(r.localPath, QStringLiteral("/opt/vexa/assets") + QString::fromUtf8(c.local)) << c.address;
    }
    if (c.kind == AssetLocator::Kind::Refused) {
        EXPECT_FALSE(r.reason.isEmpty()) << c.address;
    }
}

using K = AssetLocator::Kind;
// The query and fragment are cut off, percent escapes are decoded and the leading "assets/" is
// optional. Dots are folded before the check: "assets/a/../b.xml" stays inside as /b.xml, while
// "assets/../client_secret" climbs out and is refused. The escaped "%2e%2e" is refused like plain
// dots, and a network address needs a host.
INSTANTIATE_TEST_SUITE_P(
    All, AssetLocatorResolve,
    testing::Values(LocatorCase{"assets/smiley.xml?ver=6.29", K::Local, "/smiley.xml"},
                    LocatorCase{"/assets/smile/gif100.png", K::Local, "/smile/gif100.png"},
                    LocatorCase{"swf/music.swf#frame", K::Local, "/swf/music.swf"},
                    LocatorCase{"assets/a/../b.xml", K::Local, "/b.xml"},
                    LocatorCase{"assets/my%20file.png", K::Local, "/my file.png"},
                    LocatorCase{"http://files.example/doc/1.png?ver=2", K::Network, ""},
                    LocatorCase{"HTTPS://files.example/doc/1.swf", K::Network, ""},
                    LocatorCase{"file:///etc/passwd", K::Refused, ""},
                    LocatorCase{"ftp://files.example/x.png", K::Refused, ""},
                    LocatorCase{"javascript:alert(1)", K::Refused, ""},
                    LocatorCase{"C:/Windows/win.ini", K::Refused, ""},
                    LocatorCase{"http:///nohost.png", K::Refused, ""},
                    LocatorCase{"assets/../client_secret", K::Refused, ""},
                    LocatorCase{"a/b/../../../etc/passwd", K::Refused, ""},
                    LocatorCase{"%2e%2e/%2e%2e/etc/passwd", K::Refused, ""},
                    LocatorCase{"..\\..\\etc\\passwd", K::Refused, ""}, LocatorCase{"", K::Refused, ""}));

TEST(AssetLocator, TheEnvironmentNamesTheAssetsFolderUnlessOverridden) {
    qputenv("VEXA_ASSETS", "/srv/other/assets/");
    // The trailing slash of the variable is dropped, so a path beginning with a slash can be
    // appended.
    EXPECT_EQ(AssetLocator::assetsDir(), "/srv/other/assets");
    AssetLocator::setAssetsDirOverride("/tmp/fixture");
    EXPECT_EQ(AssetLocator::assetsDir(), "/tmp/fixture");
    AssetLocator::setAssetsDirOverride({});
    // With both the override and the variable gone, the folder falls back to the one in the source
    // tree.
    qunsetenv("VEXA_ASSETS");
    EXPECT_EQ(AssetLocator::assetsDir(), QStringLiteral(VEXA_SOURCE_DIR "/assets"));
}
