import QtQuick.Templates as T

// A scroll area with the skinned bars, both invisible until the area shows them.
T.ScrollView {
    id: scroller

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight)

    T.ScrollBar.vertical: SkinVScrollBar {
        parent: scroller
        x: scroller.width - width
        height: scroller.availableHeight
        visible: false
    }
    T.ScrollBar.horizontal: SkinHScrollBar {
        parent: scroller
        y: scroller.height - height
        width: scroller.availableWidth
        visible: false
    }
}
