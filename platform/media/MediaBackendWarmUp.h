#pragma once

namespace vexa::platform::media {

// Qt's media backend (the GStreamer plugin, its libraries and GStreamer's own start) costs the GUI
// thread tens of milliseconds where it is first needed: the teacher's camera, opened as the join
// road ends. Started once the window has drawn, this loads the plugin, starts GStreamer and loads
// the device providers' plugins on a worker thread while the road waits for the network; Qt then
// finds them done. Does nothing when another backend is chosen.
class MediaBackendWarmUp {
public:
    static void start();
};

} // namespace vexa::platform::media
