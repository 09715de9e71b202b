#pragma once

#include "platform/web/IWebView.h"

#include <QList>

namespace vexa::platform {

// A web view for tests: records what it is asked to load and plays page loads on cue.
class ScriptedWebView final : public IWebView {
public:
    void load(const QUrl& url) override { loaded.append(url); }
    QString title() const override { return title_; }
    QUrl url() const override { return url_; }
    void setViewport(const QRect& rect) override { viewport_ = rect; }
    QRect viewport() const override { return viewport_; }
    void setOnStage(bool shown) override { onStage_ = shown; }
    bool onStage() const override { return onStage_; }

    // Completes a page load at `url` whose title is `title`.
    void finishLoad(const QUrl& url, const QString& title) {
        url_ = url;
        title_ = title;
        if (onPageLoaded) onPageLoaded();
    }

    void failLoad(const QString& reason) {
        if (onLoadFailed) onLoadFailed(reason);
    }

    QList<QUrl> loaded;

private:
    QString title_;
    QUrl url_;
    QRect viewport_;
    bool onStage_ = false;
};

// Hands out scripted views and keeps the last one for the test to drive.
class ScriptedWebViewFactory final : public IWebViewFactory {
public:
    std::unique_ptr<IWebView> create(QQuickWindow*) override {
        auto view = std::make_unique<ScriptedWebView>();
        last = view.get();
        ++made;
        return view;
    }
    ScriptedWebView* last = nullptr;
    int made = 0;
};

} // namespace vexa::platform
