/*
 * Checks how an RTMP address is split: a missing port becomes 1935, a slash at the end is dropped
 * from the application, and a query stays part of it.
 */
#include "platform/media/RtmpAddress.h"

#include <gtest/gtest.h>

using vexa::platform::media::RtmpAddress;

TEST(RtmpAddress, TakesHostPortAndApplicationFromTheAddress) {
    struct Case {
        const char* uri;
        const char* host;
        int port;
        const char* app;
    };
    for (const Case& c :
         {Case{"rtmp://media.example:1936/live", "media.example", 1936, "live"},
          Case{"rtmp://10.1.2.3/class/room7/", "10.1.2.3", 1935, "class/room7"},
          Case{"rtmp://h/app?ticket=1", "h", 1935, "app?ticket=1"}, Case{"http://h/app", "", 1935, ""},
          Case{"rtmp://h", "h", 1935, ""}, Case{"not an address", "", 1935, ""}}) {
        const RtmpAddress a = RtmpAddress::parse(c.uri);
        EXPECT_EQ(a.host, c.host) << c.uri;
        EXPECT_EQ(a.app, c.app) << c.uri;
        // A refused address is checked only for its empty host and application; port and tcUrl are
        // compared just where the address counts as valid.
        if (a.isValid()) {
            EXPECT_EQ(a.port, c.port) << c.uri;
            EXPECT_EQ(a.tcUrl, c.uri);
        }
    }
}
