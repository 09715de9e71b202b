/*
 * Builds a web view from inline QML at run time and turns its signals into the callbacks of
 * IWebView. A load's result goes from the QML handler through a string-based connection to
 * PageWatcher and on to QtWebView, which stores the title and address before it calls out. The
 * factory checks refusalReason first; on a refusal it still returns a view, but one without an
 * item, whose loads end in onLoadFailed.
 */
#include "platform/web/QtWebViewFactory.h"
#include "platform/LogSink.h"

#include <QLibrary>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <unistd.h>

namespace vexa::platform {

namespace {

// The page-loaded notice is raised by the QML side when a load has succeeded, with the title then.
const char* const webViewQml = R"(
import QtQuick
import QtWebView
WebView {
    signal pageLoaded(string pageTitle, url pageUrl)
    signal loadFailed(string reason)
    visible: false
    z: 1000000
    onLoadingChanged: function(request) {
        if (request.status === WebView.LoadSucceededStatus)
            pageLoaded(title, request.url)
        else if (request.status === WebView.LoadFailedStatus)
            loadFailed(request.errorString)
    }
}
)";

class QtWebView;

// The receiving end for the QML signals. String-based connections need a QObject with slots, which
// QtWebView is not, so this member object passes the calls on.
class PageWatcher : public QObject {
    Q_OBJECT
public:
    explicit PageWatcher(QtWebView* owner)
        : owner_(owner) {}
public slots:
    void onPageLoaded(const QString& title, const QUrl& url);
    void onLoadFailed(const QString& reason);

private:
    // Not owned: the view holds this watcher as a member and therefore outlives it.
    QtWebView* owner_;
};

class QtWebView final : public IWebView {
public:
    // A null engine or stage, or a component that fails to build, leaves item_ null. The other
    // methods allow for that: they still keep the viewport and stage state.
    QtWebView(QQmlEngine* engine, QQuickWindow* stage)
        : watcher_(this) {
        if (!engine || !stage) return;
        QQmlComponent component(engine);
        // The URL gives the inline source a name for error messages and a base for relative paths;
        // the source itself comes from the string.
        component.setData(webViewQml, QUrl(QStringLiteral("qrc:/platform/WebView.qml")));
        item_ = qobject_cast<QQuickItem*>(component.create());
        if (!item_) {
            LogSink::error(QStringLiteral("web view could not be made: ") + component.errorString());
            return;
        }
        // This sets the visual parent only, not the QObject owner, so the destructor has to delete
        // the item.
        item_->setParentItem(stage->contentItem());
        // These signals exist only in the QML, so they can be connected by signature text alone;
        // string and url there appear as QString and QUrl here.
        QObject::connect(item_, SIGNAL(pageLoaded(QString, QUrl)), &watcher_,
                         SLOT(onPageLoaded(QString, QUrl)));
        QObject::connect(item_, SIGNAL(loadFailed(QString)), &watcher_, SLOT(onLoadFailed(QString)));
    }
    // If the item has already been destroyed elsewhere, the QPointer is null and the delete does
    // nothing.
    ~QtWebView() override { delete item_.data(); }

    void load(const QUrl& url) override {
        // In the branch without an item, watcher_ is the timer's context, so destroying the view
        // before the next turn cancels the call and its captured this.
        if (item_) {
            item_->setProperty("url", url);
        } else {
            // No engine to load with: say so on the next turn, as a failed load would.
            QTimer::singleShot(0, &watcher_, [this] { loadFailed(QStringLiteral("no web engine")); });
        }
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

    void loadFailed(const QString& reason) {
        if (onLoadFailed) onLoadFailed(reason);
    }
    void pageLoaded(const QString& title, const QUrl& url) {
        // Stored before the callback, so that a handler reading title() or url() gets the page
        // that has just loaded.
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

void PageWatcher::onLoadFailed(const QString& reason) {
    owner_->loadFailed(reason);
}

} // namespace

std::unique_ptr<IWebView> QtWebViewFactory::create(QQuickWindow* stage) {
    if (const QString reason = refusalReason(); !reason.isEmpty()) {
        // The engine would end the process with a bare status; the page reports a failed load instead.
        LogSink::error(reason);
        return std::make_unique<QtWebView>(nullptr, stage);
    }
    return std::make_unique<QtWebView>(engine_, stage);
}

bool QtWebViewFactory::prepareEngine() {
    if (!refusalReason().isEmpty()) return false;
    // The 6 asks for the library file of that major version. The library stays loaded after this
    // local object goes, because the destructor of QLibrary does not unload it.
    QLibrary library(QStringLiteral("Qt6WebView"), 6);
    if (library.load()) return true;
    LogSink::error(QStringLiteral("web view library not loaded: ") + library.errorString());
    return false;
}

QString QtWebViewFactory::refusalReason() {
    // One of the three conditions is enough to pass: not running as effective root, the variable
    // being present whatever its value, or the flag appearing among the Chromium flags.
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox")))
        return {};
    return QStringLiteral("The web login page cannot open: its web engine refuses to run as root with its "
                          "sandbox on. Run the client as an ordinary user, or set "
                          "QTWEBENGINE_DISABLE_SANDBOX=1 to run it without the sandbox.");
}

} // namespace vexa::platform

#include "QtWebViewFactory.moc"
