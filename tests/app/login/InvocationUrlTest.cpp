/*
 * Checks how an invocation address is split into a map of keys and values. Each case compares the
 * whole map, so a surplus key fails as surely as a wrong value. Values come out as written;
 * percent-decoding is left to later steps.
 */
#include "app/utils/InvocationUrl.h"

#include <gtest/gtest.h>

using vexa::app::InvocationUrl;

namespace {
struct UrlCase {
    const char* name;
    const char* url;
    QVariantMap expected;
};
// An invalid QVariant, which is not equal to an empty string: a bare flag must stay
// distinguishable from a key with text.
const QVariant absent; // a key present with no value

class InvocationUrlCases : public testing::TestWithParam<UrlCase> {};
} // namespace

TEST_P(InvocationUrlCases, TakesThePairsApartUnchanged) {
    const auto& c = GetParam();
    EXPECT_EQ(InvocationUrl::parse(QString::fromUtf8(c.url)), c.expected) << c.name;
}

// Pairs are split at each & and then at the first = only, so a=b=c gives the key a with the value
// b=c. An unescaped & inside an address therefore ends its value.
INSTANTIATE_TEST_SUITE_P(
    All, InvocationUrlCases,
    testing::Values(
        UrlCase{"the example",
                "vexaapp://sessionId=305&user_id=56&nick_name=%E5%B0%8F&role=1&a=b=c&flag",
                {{"sessionId", "305"},
                 {"user_id", "56"},
                 {"nick_name", "%E5%B0%8F"},
                 {"role", "1"},
                 {"a", "b=c"},
                 {"flag", absent}}},
        UrlCase{"the last of a repeated key wins", "vexaapp://user_id=56&user_id=57", {{"user_id", "57"}}},
        UrlCase{"a token's padding survives",
                "vexaapp://token=YWJjZA==&x=1",
                {{"token", "YWJjZA=="}, {"x", "1"}}},
        UrlCase{"an address with a query keeps its tail",
                "vexaapp://chatUrl=http://h/p?a=1&b=2",
                {{"chatUrl", "http://h/p?a=1"}, {"b", "2"}}},
        UrlCase{"text before the scheme and after a second one is dropped",
                "junk vexaapp://a=1&b=2vexaapp://c=3",
                {{"a", "1"}, {"b", "2"}}},
        UrlCase{"an empty query is one empty pair", "vexaapp://", {{"", absent}}},
        UrlCase{"no scheme gives nothing", "http://example.org/?a=1", {}},
        UrlCase{"case and spaces are kept", "vexaapp://Key= v ", {{"Key", " v "}}}));
