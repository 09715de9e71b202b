#pragma once

#include <QString>

namespace vexa::platform {

// Picks the scene graph's renderer before the first window is made. Without a graphics processor
// (no render node), Qt's OpenGL runs on the processor and redraws the whole window for every change,
// a camera picture included; the software renderer redraws only the parts that changed, which costs
// several times less there. A renderer chosen in the environment is kept.
class SceneBackend {
public:
    // True when it chose the software renderer. `renderNodes` is the folder of the machine's render
    // nodes.
    static bool chooseForMachine(const QString& renderNodes = QStringLiteral("/dev/dri"));
};

} // namespace vexa::platform
