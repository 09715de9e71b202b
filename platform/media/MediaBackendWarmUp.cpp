#include "platform/media/MediaBackendWarmUp.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QString>

#include <dlfcn.h>
#include <thread>

namespace vexa::platform::media {

void MediaBackendWarmUp::start() {
    if (qgetenv("QT_MEDIA_BACKEND") != "gstreamer") return;
    const QByteArray plugin = (QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/multimedia/libgstreamermediaplugin.so"))
                                  .toLocal8Bit();
    std::thread([plugin] {
        // Left open: Qt loads the backend from the same file and gets this handle.
        if (!dlopen(plugin.constData(), RTLD_LAZY | RTLD_LOCAL)) return;
        void* gstreamer = dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (!gstreamer) return;
        // gst_init_check may run on any thread and only once; Qt's own call then returns at once.
        using InitCheck = int (*)(int*, char***, void**);
        auto init = reinterpret_cast<InitCheck>(dlsym(gstreamer, "gst_init_check"));
        if (!init || !init(nullptr, nullptr, nullptr)) return;
        // Qt's backend starts a device monitor, which loads the plugins of the device providers;
        // loaded here, they are already in memory then (GStreamer keeps one copy of each).
        struct List {
            void* data;
            List* next;
            List* prev;
        };
        constexpr int rankMarginal = 64;
        using Providers = List* (*)(int);
        using Load = void* (*)(void*);
        using Unref = void (*)(void*);
        using Free = void (*)(List*);
        auto providers = reinterpret_cast<Providers>(
            dlsym(gstreamer, "gst_device_provider_factory_list_get_device_providers"));
        auto load = reinterpret_cast<Load>(dlsym(gstreamer, "gst_plugin_feature_load"));
        auto unref = reinterpret_cast<Unref>(dlsym(gstreamer, "gst_object_unref"));
        auto free = reinterpret_cast<Free>(dlsym(gstreamer, "gst_plugin_feature_list_free"));
        if (!providers || !load || !unref || !free) return;
        List* factories = providers(rankMarginal);
        for (List* item = factories; item; item = item->next)
            if (void* loaded = load(item->data)) unref(loaded);
        free(factories);
    }).detach();
}

} // namespace vexa::platform::media
