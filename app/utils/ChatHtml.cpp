/*
 * Reduces chat HTML to a small set of tags: b, u, p, font, a and br. reduce walks the text once
 * from left to right, readTag splits each tag into name and attributes, and openingTag writes the
 * permitted form anew instead of copying the source. Text between tags is decoded and then escaped
 * again, so it cannot turn into markup. A list of open tags keeps the output balanced even when
 * the input is not.
 */
#include "app/utils/ChatHtml.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <algorithm>

namespace vexa::app {

namespace {

// Elements whose inner text is not meant as chat text. An unknown tag outside this set, such as
// div, loses only its tag and keeps its text.
const QSet<QString> kDroppedWithContent = {
    QStringLiteral("script"), QStringLiteral("style"),    QStringLiteral("object"),
    QStringLiteral("embed"),  QStringLiteral("iframe"),   QStringLiteral("head"),
    QStringLiteral("title"),  QStringLiteral("noscript"), QStringLiteral("textarea"),
    QStringLiteral("select"), QStringLiteral("template"), QStringLiteral("svg"),
    QStringLiteral("math"),   QStringLiteral("applet"),   QStringLiteral("frameset")};

// Limits how many kept tags may be open at once; br is not counted.
constexpr qsizetype kMaxDepth = 32;

struct Tag {
    QString name;
    bool closing = false;
    bool selfClosing = false;
    QList<QPair<QString, QString>> attributes;
};

// Decodes in a single pass: "&amp;lt;" gives the text "&lt;" and not "<", because decoded output
// is not scanned again.
QString decodeEntities(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i];
            continue;
        }
        const qsizetype end = text.indexOf(QLatin1Char(';'), i + 1);
        // A name may have at most 9 characters, so a lone ampersand far ahead of some semicolon
        // stays plain text.
        if (end < 0 || end - i > 10) {
            out += text[i];
            continue;
        }
        const QStringView name = text.mid(i + 1, end - i - 1);
        char32_t code = 0;
        if (name == u"amp")
            code = '&';
        else if (name == u"lt")
            code = '<';
        else if (name == u"gt")
            code = '>';
        else if (name == u"quot")
            code = '"';
        else if (name == u"apos")
            code = '\'';
        else if (name == u"nbsp")
            code = 0xA0;
        else if (name.startsWith(u'#')) {
            bool ok = false;
            // For "&#x41;" the name is "#x41"; the part after the x is read as hexadecimal 41,
            // which gives the letter A.
            const uint value = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                                   ? name.mid(2).toUInt(&ok, 16)
                                   : name.mid(1).toUInt(&ok, 10);
            // Only characters that are text: no controls but tab and line breaks, no surrogates.
            if (ok && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF) &&
                (value >= 0x20 || value == '\t' || value == '\n' || value == '\r'))
                code = value;
        }
        // Zero means nothing was recognised: the ampersand is kept and the characters after it
        // follow as ordinary text.
        if (!code) {
            out += text[i];
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        // Moves to the semicolon; the loop's own increment then steps past it.
        i = end;
    }
    return out;
}

// Quotes are escaped too, because the result is also placed inside double-quoted attributes.
QString escapeText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reads one tag starting at `at` (the '<'); returns the index after it, or -1 when no tag starts here.
qsizetype readTag(QStringView html, qsizetype at, Tag& tag) {
    qsizetype i = at + 1;
    if (i < html.size() && html[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < html.size() && (html[i].isLetterOrNumber() || html[i] == u'-' || html[i] == u':'))
        ++i;
    // A name has to begin with a letter, so "<3" and "a < b" are not tags and the sign is shown as
    // text.
    if (i == nameStart || !html[nameStart].isLetter()) return -1;
    tag.name = html.mid(nameStart, i - nameStart).toString().toLower();
    while (i < html.size()) {
        while (i < html.size() && html[i].isSpace())
            ++i;
        if (i >= html.size()) return -1;
        if (html[i] == u'>') return i + 1;
        if (html[i] == u'/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        const qsizetype attrStart = i;
        while (i < html.size() && !html[i].isSpace() && html[i] != u'=' && html[i] != u'>' && html[i] != u'/')
            ++i;
        const QString name = html.mid(attrStart, i - attrStart).toString().toLower();
        while (i < html.size() && html[i].isSpace())
            ++i;
        QString value;
        if (i < html.size() && html[i] == u'=') {
            ++i;
            while (i < html.size() && html[i].isSpace())
                ++i;
            if (i < html.size() && (html[i] == u'"' || html[i] == u'\'')) {
                const QChar quote = html[i];
                // Inside quotes a ">" belongs to the value. Without the closing quote the whole
                // tag is rejected.
                const qsizetype close = html.indexOf(quote, i + 1);
                if (close < 0) return -1;
                value = html.mid(i + 1, close - i - 1).toString();
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                // A slash does not end an unquoted value, so an address written without quotes
                // stays whole.
                while (i < html.size() && !html[i].isSpace() && html[i] != u'>')
                    ++i;
                value = html.mid(valueStart, i - valueStart).toString();
            }
        }
        if (name.isEmpty()) {
            ++i; // a stray character inside the tag
            continue;
        }
        // Values are stored decoded, so the checks in openingTag see the real characters; free
        // text has to be escaped again when written.
        tag.attributes.append({name, decodeEntities(value)});
    }
    return -1;
}

// The first of several equal names wins. A missing attribute gives a null text, which fails the
// colour and number patterns.
QString attribute(const Tag& tag, const QString& name) {
    for (const auto& [key, value] : tag.attributes)
        if (key == name) return value;
    return {};
}

// Accepts absolute http and https addresses with a host; a relative address has no scheme and is
// refused.
bool safeLink(const QString& href) {
    QString compact;
    for (QChar c : href)
        if (!c.isSpace() && c.unicode() >= 0x20) compact += c;
    const QUrl url(compact, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The allowed form of an opening tag, or a null text when the tag is not kept.
QString openingTag(const Tag& tag) {
    // Named colours such as "red" do not match, and the attribute is then left out while the font
    // tag stays.
    static const QRegularExpression colour(QStringLiteral("^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6})$"));
    // At most three digits keeps the number well within an int; "+2" does not match and gives no
    // size.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}$"));
    if (tag.name == QLatin1String("b") || tag.name == QLatin1String("u"))
        return QLatin1Char('<') + tag.name + QLatin1Char('>');
    if (tag.name == QLatin1String("p")) {
        const QString align = attribute(tag, QStringLiteral("align")).toLower();
        if (align == QLatin1String("left") || align == QLatin1String("center") ||
            align == QLatin1String("right"))
            return QStringLiteral("<p align=\"%1\">").arg(align);
        return QStringLiteral("<p>");
    }
    if (tag.name == QLatin1String("font")) {
        QString out = QStringLiteral("<font");
        if (const QString c = attribute(tag, QStringLiteral("color")); colour.match(c).hasMatch())
            out += QStringLiteral(" color=\"%1\"").arg(c);
        // Sizes are pixels; a size outside the readable range is brought into it, so one message
        // cannot take over the list (the chat itself writes 12 and 24).
        if (const QString s = attribute(tag, QStringLiteral("size")).trimmed(); number.match(s).hasMatch())
            out += QStringLiteral(" size=\"%1\"")
                       .arg(std::clamp(s.toInt(), ChatHtml::MIN_FONT_SIZE, ChatHtml::MAX_FONT_SIZE));
        // Any face name is allowed, so it is escaped to keep a quote in it from ending the
        // attribute.
        if (const QString f = attribute(tag, QStringLiteral("face")); !f.isEmpty())
            out += QStringLiteral(" face=\"%1\"").arg(escapeText(f));
        return out + QLatin1Char('>');
    }
    if (tag.name == QLatin1String("a")) {
        const QString href = attribute(tag, QStringLiteral("href")).trimmed();
        // Refusing the tag leaves the link's text in the message as plain text.
        if (!safeLink(href)) return {};
        return QStringLiteral("<a href=\"%1\" target=\"_blank\">").arg(escapeText(href));
    }
    return {};
}

} // namespace

// For plain text, not markup: nothing is decoded first, so "&lt;" comes out as "&amp;lt;".
QString ChatHtml::escape(const QString& text) {
    return escapeText(text);
}

QString ChatHtml::reduce(const QString& html) {
    QString out;
    out.reserve(html.size());
    QList<QString> open; // tags kept and not yet closed, innermost last
    QString dropUntil;   // the element whose content is being dropped
    const QStringView view(html);
    qsizetype i = 0;
    auto text = [&](QStringView piece) {
        // Decoding first keeps an entity from being escaped twice: "&amp;" becomes "&" and then
        // "&amp;" again.
        if (dropUntil.isEmpty()) out += escapeText(decodeEntities(piece));
    };
    while (i < view.size()) {
        const qsizetype lt = view.indexOf(u'<', i);
        if (lt < 0) {
            text(view.mid(i));
            break;
        }
        text(view.mid(i, lt - i));
        if (view.mid(lt).startsWith(u"<!--")) {
            const qsizetype end = view.indexOf(u"-->", lt + 4);
            // An unfinished comment swallows the rest of the message.
            i = end < 0 ? view.size() : end + 3;
            continue;
        }
        if (view.mid(lt).startsWith(u"<!") || view.mid(lt).startsWith(u"<?")) {
            const qsizetype end = view.indexOf(u'>', lt);
            i = end < 0 ? view.size() : end + 1;
            continue;
        }
        Tag tag;
        const qsizetype after = readTag(view, lt, tag);
        // Not a tag: the sign is written as text and the scan resumes one character later, so what
        // follows is still read.
        if (after < 0) {
            text(u"<");
            i = lt + 1;
            continue;
        }
        i = after;
        // While content is dropped, other tags are skipped as well. If the closing tag never
        // comes, everything to the end is lost.
        if (!dropUntil.isEmpty()) {
            if (tag.closing && tag.name == dropUntil) dropUntil.clear();
            continue;
        }
        if (kDroppedWithContent.contains(tag.name)) {
            // A self-closing element has no content to drop, and a stray closing tag must not
            // start dropping.
            if (!tag.closing && !tag.selfClosing) dropUntil = tag.name;
            continue;
        }
        if (tag.name == QLatin1String("br")) {
            if (!tag.closing) out += QStringLiteral("<br/>");
            continue;
        }
        if (tag.closing) {
            // Closing an outer tag first closes those inside it: with b and then font open, a
            // closing b writes the end of font, then of b. A closing tag that matches nothing open
            // is ignored.
            const qsizetype at = open.lastIndexOf(tag.name);
            if (at < 0) continue;
            while (open.size() > at)
                out += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
            continue;
        }
        // A null result means the tag is not kept; its closing tag is not written for it either,
        // since it never enters the open list.
        const QString kept = openingTag(tag);
        // Markup nested without end would only cost layout time: deeper runs keep their text.
        if (kept.isNull() || open.size() >= kMaxDepth) continue;
        out += kept;
        // Closed at once and kept off the open list, so it does not enclose the text that follows.
        if (tag.selfClosing)
            out += QStringLiteral("</") + tag.name + QLatin1Char('>');
        else
            open.append(tag.name);
    }
    // Tags the message left open are closed here, innermost first, so they cannot affect markup
    // placed after it.
    while (!open.isEmpty())
        out += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
    return out;
}

} // namespace vexa::app
