#pragma once

#include <QPainter>
#include <QString>
#include <functional>

// The picture of every smiley by its name: a face that does what the name says, or the thing it
// names. Each draws into a 24 x 24 box; the second frame is the picture's small movement (a blink or
// a hop). An unknown name gives an empty function.
namespace icons {

std::function<void(QPainter&, bool)> ordinaryIcon(const QString& name);
// A magic smiley's phrase, drawn as the picture of what it says.
std::function<void(QPainter&, bool)> magicIcon(const QString& name);

} // namespace icons
