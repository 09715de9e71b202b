/*
 * Checks when Qt Quick is switched to its software renderer. chooseForMachine() looks into a
 * temporary folder that is either empty or holds a file named like a render node, and its return
 * value must agree with the backend Qt then reports. The environment and the scene graph backend
 * belong to the whole process, so the fixture clears them before each case and puts them back
 * after it.
 */
#include "platform/display/SceneBackend.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vexa::platform::SceneBackend;

namespace {

struct BackendCase {
    const char* name;
    const char* environment; // a renderer named in the environment, or none
    bool renderNode;
    bool software;
};

class SceneBackendChoice : public testing::TestWithParam<BackendCase> {
protected:
    void SetUp() override {
        saved_ = qgetenv("QT_QUICK_BACKEND");
        // qgetenv gives empty bytes both for an unset variable and for an empty one, so whether it
        // was set is kept separately.
        hadBackend_ = qEnvironmentVariableIsSet("QT_QUICK_BACKEND");
        qunsetenv("QT_QUICK_BACKEND");
        backend_ = QQuickWindow::sceneGraphBackend();
    }
    void TearDown() override {
        qunsetenv("QSG_RHI_BACKEND");
        if (hadBackend_) qputenv("QT_QUICK_BACKEND", saved_);
        QQuickWindow::setSceneGraphBackend(backend_);
    }
    QByteArray saved_;
    bool hadBackend_ = false;
    QString backend_;
};

// Without a render node the software renderer is chosen, unless the environment names one.
TEST_P(SceneBackendChoice, IsSoftwareOnlyWithoutAGraphicsProcessorAndWithoutAChoiceMade) {
    const BackendCase& c = GetParam();
    QTemporaryDir nodes;
    ASSERT_TRUE(nodes.isValid());
    if (c.renderNode) {
        // An empty ordinary file is enough, so the name decides and not the kind of file.
        QFile node(nodes.filePath(QStringLiteral("renderD128")));
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    }
    if (c.environment) qputenv("QSG_RHI_BACKEND", c.environment);
    // Clears a software choice left by an earlier case, which would otherwise carry over into this
    // one.
    QQuickWindow::setSceneGraphBackend(QString());
    EXPECT_EQ(SceneBackend::chooseForMachine(nodes.path()), c.software) << c.name;
    EXPECT_EQ(QQuickWindow::sceneGraphBackend() == QStringLiteral("software"), c.software) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, SceneBackendChoice,
                         testing::Values(BackendCase{"no render node", nullptr, false, true},
                                         BackendCase{"a render node", nullptr, true, false},
                                         BackendCase{"a renderer named", "opengl", false, false}));

} // namespace
