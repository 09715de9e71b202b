#pragma once

#include "app/view/richtext/RichTextField.h"
#include "framework/EventDispatcher.h"
#include "lib/chat/SmileyVO.h"

#include <QPointer>
#include <QQuickItem>
#include <QTextCharFormat>
#include <memory>
#include <optional>

namespace vexa::app {

class SmileyCodeMatcher;

// A text field with smiley icons in the flow of its text. Each code of the smiley table stands in
// the text as one ideographic space whose own format reserves the icon's room (its size the icon's
// height, its letter spacing the icon's width) and whose font name carries the code, the icon's kind
// and the icon's name; the icon lies on a layer above the field at that character's place. Reading
// the text back puts the codes where the placeholders stand.
class RichTextArea : public QQuickItem {
    Q_OBJECT
public:
    static inline const QChar PLACEHOLDER = QChar(0x3000);
    static inline const QString SEPARATOR = QStringLiteral("[@6dn@]");
    static inline const QString TYPE_MOVIECLIP = QStringLiteral("movieClip");
    static inline const QString TYPE_JPG = QStringLiteral("jpg");
    static inline const QString TYPE_GIF = QStringLiteral("gif");
    static inline const QString TYPE_BITMAP_DATA = QStringLiteral("bitmapData");
    static inline const QString STATUS_INIT = QStringLiteral("init");
    static inline const QString STATUS_NORMAL = QStringLiteral("normal");
    static inline const QString STATUS_CONVERT = QStringLiteral("convert");
    static inline const QString STATUS_CHANGE = QStringLiteral("change");
    static inline const QString STATUS_SCROLL = QStringLiteral("scroll");
    // One message shows at most this many icons; further codes stay text.
    static constexpr int MAX_ICONS = 256;

    struct IconEntry {
        QPointer<QQuickItem> item;
        QString iconStr;
        QString iconType;
        QString iconUrl;
        int index = 0;
        std::optional<QTextCharFormat> textFormat;
        QString status;
    };

    explicit RichTextArea(qreal width = 10, qreal height = 10, QQuickItem* parent = nullptr);
    ~RichTextArea() override;

    // Events of the control, for its owner.
    fw::EventDispatcher& events() { return events_; }

    using Table = std::shared_ptr<const QList<lib::SmileyVOPtr>>;
    Table smileys() const { return smileys_; }
    void setSmileys(Table table);

    void setRichText(const QString& html);
    QString richText() const;
    QString realText() const;
    void insertRichText(const QString& text, int begin = -1, int end = -1);
    void appendRichText(const QString& html);
    void removeSprite(int begin, int end);
    void replaceImageByImgId(int n, const QString& text);
    int getSpirteCount() const;
    void clear();
    void refresh();
    virtual void resizeTo(qreal width, qreal height);
    void autoAdjust();
    void foucs();
    void controlManager(const QString& action);

    RichTextField* textField() const { return _textField; }
    bool isEditable() const { return _textField->editable(); }
    void setDefaultTextFormat(const QTextCharFormat& format) { _defaultFormat = format; }
    QTextCharFormat defaultTextFormat() const { return _defaultFormat; }
    QQuickItem* spriteContainer() const { return _spriteContainer; }
    const QList<IconEntry>& entries() const { return _spriteMap; }
    int caretRecord() const { return cursorIndex_; }

protected:
    virtual void convert();
    virtual void change(int position, int removed, int added);
    virtual bool keyHandler(QKeyEvent* event);
    void setDefaultFormat();
    // Text is laid out again: the control's size may follow it.
    virtual void textLaidOut() {}

    RichTextField* _textField;
    QQuickItem* _spriteContainer;
    QTextCharFormat _defaultFormat;

private:
    void recordCaret();
    void shiftEntries(int from, int by, bool moveCaret);
    void removeEntriesIn(int begin, int end);
    void createIcon(const lib::SmileyVOPtr& entry, int index);
    void addEntry(QQuickItem* item, const lib::SmileyVOPtr& entry, int index);
    QTextCharFormat placeholderFormat(const QString& code, const QString& kind, const QQuickItem* item) const;
    QString readBack(bool html) const;
    void destroyItem(IconEntry& entry);

    fw::EventDispatcher events_;
    Table smileys_;
    std::unique_ptr<SmileyCodeMatcher> matcher_;
    QList<IconEntry> _spriteMap;
    int cursorIndex_ = 0;
    int nextName_ = 1;
    bool converting_ = false;
};

} // namespace vexa::app
