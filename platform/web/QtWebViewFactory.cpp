#include "platform/web/QtWebViewFactory.h"
#include "platform/LogSink.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace vexa::platform {

namespace {

// The page-loaded notice is raised by the QML side when a load has succeeded, with the title then.
const char* const webViewQml = R"(
import QtQuick
import QtWebView
WebView {
    signal pageLoaded(string pageTitle, url pageUrl)
    visible: false
    z: 1000000
    onLoadingChanged: function(request) {
        if (request.status === WebView.LoadSucceededStatus)
            pageLoaded(title, request.url)
    }
}
)";

class QtWebView;

class PageWatcher : public QObject {
    Q_OBJECT
public:
    explicit PageWatcher(QtWebView* owner)
        : owner_(owner) {}
public slots:
    void onPageLoaded(const QString& title, const QUrl& url);

private:
    QtWebView* owner_;
};

class QtWebView final : public IWebView {
public:
    QtWebView(QQmlEngine* engine, QQuickWindow* stage)
        : watcher_(this) {
        if (!engine || !stage) return;
        QQmlComponent component(engine);
        component.setData(webViewQml, QUrl(QStringLiteral("qrc:/platform/WebView.qml")));
        item_ = qobject_cast<QQuickItem*>(component.create());
        if (!item_) {
            LogSink::error(QStringLiteral("web view could not be made: ") + component.errorString());
            return;
        }
        item_->setParentItem(stage->contentItem());
        QObject::connect(item_, SIGNAL(pageLoaded(QString, QUrl)), &watcher_,
                         SLOT(onPageLoaded(QString, QUrl)));
    }
    ~QtWebView() override { delete item_.data(); }

    void load(const QUrl& url) override {
        if (item_) item_->setProperty("url", url);
    }
    QString title() const override { return title_; }
    QUrl url() const override { return url_; }
    void setViewport(const QRect& rect) override {
        viewport_ = rect;
        if (!item_) return;
        item_->setPosition(rect.topLeft());
        item_->setSize(rect.size());
    }
    QRect viewport() const override { return viewport_; }
    void setOnStage(bool shown) override {
        onStage_ = shown;
        if (item_) item_->setVisible(shown);
    }
    bool onStage() const override { return onStage_; }

    void pageLoaded(const QString& title, const QUrl& url) {
        title_ = title;
        url_ = url;
        if (onPageLoaded) onPageLoaded();
    }

private:
    PageWatcher watcher_;
    QPointer<QQuickItem> item_;
    QString title_;
    QUrl url_;
    QRect viewport_;
    bool onStage_ = false;
};

void PageWatcher::onPageLoaded(const QString& title, const QUrl& url) {
    owner_->pageLoaded(title, url);
}

} // namespace

std::unique_ptr<IWebView> QtWebViewFactory::create(QQuickWindow* stage) {
    return std::make_unique<QtWebView>(engine_, stage);
}

} // namespace vexa::platform

#include "QtWebViewFactory.moc"
