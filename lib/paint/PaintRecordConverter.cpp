/*
 * Copies element records field by field between the form the whiteboard works on and the packet
 * form, and writes a command as JSON. Incoming packets go through toCommand, which calls fromPack
 * for each element; toPack is the way back. The two copy lists mirror each other, so a field added
 * to one is lost on the round trip unless it is added to the other as well.
 */
#include "lib/paint/PaintRecordConverter.h"

#include <QJsonArray>
#include <cmath>

namespace vexa::lib {

// Two fields change on the way, the id and the style's alpha; fillAlpha and externalAlpha travel
// unscaled in both directions.
PackPaintVO PaintRecordConverter::toPack(const PaintVO& e) {
    PackPaintVO p;
    p.roomId = e.roomId;
    p.fileId = e.fileId;
    p.pageId = e.pageId;
    p.paintObjectType = e.paintObjectType;
    p.cmdType = e.cmdType;
    p.startX = e.startX;
    p.startY = e.startY;
    p.endX = e.endX;
    p.endY = e.endY;
    p.index = e.index;
    p.x = e.x;
    p.y = e.y;
    p.width = e.width;
    p.height = e.height;
    p.rotation = e.rotation;
    p.visible = e.visible;
    p.text = e.text;
    p.isLocked = e.isLocked;
    p.selected = e.selected;
    p.creatorId = e.creatorId;
    p.track = e.track;
    p.lastX = e.lastX;
    p.lastY = e.lastY;
    p.lastColor = e.lastColor;
    p.lastThickness = e.lastThickness;
    p.lastAlpha = e.lastAlpha;
    p.alphaChangeBefore = e.alphaChangeBefore;
    // The fraction goes and the low 32 bits stay: 4294967301 becomes 5. An unset (NaN) or infinite
    // id travels as 0 and comes back as 0, not as unset.
    p.paintId.userId = std::isfinite(e.paintId) ? int(qint64(e.paintId)) : 0; // cut to 32 bits
    p.paintId.objectId = 0;
    const PaintStyleVO& s = e.style;
    p.style.thickness = s.thickness;
    p.style.color = s.color;
    // An opacity of 0.5 travels as 50.
    p.style.alpha = s.alpha * 100;
    p.style.fillAlpha = s.fillAlpha;
    p.style.fillColor = s.fillColor;
    p.style.lineSytle = s.lineSytle;
    p.style.solidLength = s.solidLength;
    p.style.brokenLength = s.brokenLength;
    p.style.externalFillColor = s.externalFillColor;
    p.style.externalAlpha = s.externalAlpha;
    return p;
}

PaintVOPtr PaintRecordConverter::fromPack(const PackPaintVO& p) {
    auto e = std::make_shared<PaintVO>();
    e->roomId = p.roomId;
    e->fileId = p.fileId;
    e->pageId = p.pageId;
    e->paintObjectType = p.paintObjectType;
    e->cmdType = p.cmdType;
    e->startX = p.startX;
    e->startY = p.startY;
    e->endX = p.endX;
    e->endY = p.endY;
    e->index = p.index;
    e->x = p.x;
    e->y = p.y;
    e->width = p.width;
    e->height = p.height;
    e->rotation = p.rotation;
    e->visible = p.visible;
    e->text = p.text;
    e->isLocked = p.isLocked;
    e->selected = p.selected;
    e->creatorId = p.creatorId;
    // A packet may come without a track; the new record's own list then stays empty. toPack by
    // contrast sets the track even for an element with no points.
    if (p.track) e->track = *p.track;
    e->lastX = p.lastX;
    e->lastY = p.lastY;
    e->lastColor = p.lastColor;
    e->lastThickness = p.lastThickness;
    e->lastAlpha = p.lastAlpha;
    e->alphaChangeBefore = p.alphaChangeBefore;
    e->paintId = p.paintId.userId; // the second number is not read
    PaintStyleVO& s = e->style;
    s.thickness = p.style.thickness;
    s.color = p.style.color;
    s.alpha = p.style.alpha / 100;
    s.fillAlpha = p.style.fillAlpha;
    s.fillColor = p.style.fillColor;
    s.lineSytle = p.style.lineSytle;
    s.solidLength = p.style.solidLength;
    s.brokenLength = p.style.brokenLength;
    s.externalFillColor = p.style.externalFillColor;
    s.externalAlpha = p.style.externalAlpha;
    return e;
}

// Records are appended in packet order, the order in which a list update goes through them, and
// none is null since fromPack always makes one.
CommandVoPtr PaintRecordConverter::toCommand(const PackPaintWithCommandVO& packet) {
    auto command = std::make_shared<CommandVo>();
    command->fileId = packet.fileId;
    command->pageIndex = packet.pageId;
    command->frame = packet.frame;
    command->roomId = QString::number(packet.roomId);
    for (const PackPaintVO& element : packet.paints)
        command->paints.append(fromPack(element));
    return command;
}

namespace {

// JSON has no NaN or infinity: an unset startX becomes null, which a reader can tell from a real
// 0.
QJsonValue number(double v) {
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

QJsonObject elementJson(const PaintVO& e) {
    QJsonArray track;
    for (double v : e.track)
        track.append(number(v));
    const PaintStyleVO& s = e.style;
    // Colours widen to qint64 because QJsonValue has no unsigned constructor and an int would turn
    // 0xFF000000 negative. Alpha stays 0 to 1 here, unlike in the packet, and fields such as
    // index, visible and isLocked are left out.
    return QJsonObject{
        {QStringLiteral("roomId"), e.roomId},
        {QStringLiteral("fileId"), e.fileId},
        {QStringLiteral("pageId"), e.pageId},
        {QStringLiteral("cmdType"), e.cmdType},
        {QStringLiteral("paintId"), number(e.paintId)},
        {QStringLiteral("paintObjectType"), e.paintObjectType},
        {QStringLiteral("startX"), number(e.startX)},
        {QStringLiteral("startY"), number(e.startY)},
        {QStringLiteral("endX"), number(e.endX)},
        {QStringLiteral("endY"), number(e.endY)},
        {QStringLiteral("x"), number(e.x)},
        {QStringLiteral("y"), number(e.y)},
        {QStringLiteral("width"), number(e.width)},
        {QStringLiteral("height"), number(e.height)},
        {QStringLiteral("rotation"), number(e.rotation)},
        {QStringLiteral("text"), e.text},
        {QStringLiteral("creatorId"), e.creatorId},
        {QStringLiteral("track"), track},
        {QStringLiteral("style"), QJsonObject{{QStringLiteral("thickness"), number(s.thickness)},
                                              {QStringLiteral("color"), qint64(s.color)},
                                              {QStringLiteral("alpha"), number(s.alpha)},
                                              {QStringLiteral("fillColor"), qint64(s.fillColor)},
                                              {QStringLiteral("lineSytle"), s.lineSytle}}},
    };
}

} // namespace

QJsonObject PaintRecordConverter::toJson(const CommandVo& command) {
    QJsonArray paints;
    // A null record leaves a null in the array, so positions match those in the command.
    for (const PaintVOPtr& e : command.paints)
        paints.append(e ? QJsonValue(elementJson(*e)) : QJsonValue(QJsonValue::Null));
    return QJsonObject{
        {QStringLiteral("roomId"), command.roomId},       {QStringLiteral("fileId"), command.fileId},
        {QStringLiteral("pageIndex"), command.pageIndex}, {QStringLiteral("operation"), command.operation},
        {QStringLiteral("frame"), command.frame},         {QStringLiteral("paints"), paints},
    };
}

} // namespace vexa::lib
