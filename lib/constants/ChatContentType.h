/*
 * Numbers the kinds of chat content. The values jump from 5 to 15 and then to 20, so they cannot
 * serve as list indexes.
 */
#pragma once

namespace vexa::lib {

// `ChatVO.contentType`.
class ChatContentType {
public:
    static constexpr int CHAT_TYPE_NORMAL = 0;
    static constexpr int CHAT_TYPE_MAGIC = 1;
    static constexpr int CHAT_TYPE_RED_BLOONS = 2;
    static constexpr int CHAT_TYPE_BLUE_BLOONS = 3;
    static constexpr int CHAT_TYPE_BIAO_ZHU = 4;
    static constexpr int CHAT_TYPE_AT_TALVOR = 5;
    static constexpr int DOWN_TYPE_TIEM = 15;
    static constexpr int MARQUEE_CHAT_TYPE = 20;
};

} // namespace vexa::lib
