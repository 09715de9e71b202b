#pragma once

#include <QString>

namespace vexa::app {

// Chat content travels as HTML written by the senders' clients, so what arrives is outside input.
// It is shown only with the markup the chat itself writes: font runs (colour, size, face), bold,
// underline, paragraphs and line breaks, and links to http or https addresses; a font size is
// absolute and kept within MIN_FONT_SIZE..MAX_FONT_SIZE. Scripts, styles and
// embedded objects are dropped with their content; any other tag is dropped and its text kept, so
// it shows as plain text.
class ChatHtml {
public:
    // The font sizes a received message may use, in pixels.
    static constexpr int MIN_FONT_SIZE = 10;
    static constexpr int MAX_FONT_SIZE = 36;

    static QString reduce(const QString& html);
    // A participant's name or text for markup: shows as itself.
    static QString escape(const QString& text);
};

} // namespace vexa::app
