pragma ComponentBehavior: Bound
import QtQuick
import Vexa.Looks

Rectangle {
    id: look
    required property ChatSmileView view

    anchors.fill: parent
    color: "#f2f4f5"
    clip: true

    Item {
        id: faceGroup
        objectName: "faceGroup"
        width: parent.width
        height: parent.height - 30

        // The pages side by side, each a grid of cells: 15 px in at the left, right and top, 10 at
        // the bottom; the strip slides to the page shown.
        Item {
            id: facePageGroup
            objectName: "facePageGroup"
            x: -look.view.currentPage * look.width
            width: look.width * look.view.pageCount
            height: faceGroup.height
            Behavior on x {
                NumberAnimation {
                    duration: 200
                }
            }
            readonly property real cellWidth: (look.width - 30) / look.view.columns
            readonly property real cellHeight: (faceGroup.height - 25) / look.view.rows
            Repeater {
                model: look.view.cells
                delegate: Item {
                    id: cell
                    required property int page
                    required property int slot
                    required property int kind
                    required property string code
                    required property url source
                    required property string name
                    objectName: cell.kind === ChatSmileViewCells.Smiley ? cell.code
                                : (cell.kind === ChatSmileViewCells.Delete ? "DelSmile" : "")
                    x: cell.page * look.width + 15 + (cell.slot % look.view.columns) * facePageGroup.cellWidth
                    y: 15 + Math.floor(cell.slot / look.view.columns) * facePageGroup.cellHeight
                    width: facePageGroup.cellWidth
                    height: facePageGroup.cellHeight
                    Accessible.role: cell.kind === ChatSmileViewCells.Empty ? Accessible.NoRole : Accessible.Button
                    Accessible.name: cell.kind === ChatSmileViewCells.Delete ? ControlNames.deleteSmiley : cell.name
                    Accessible.onPressAction: cell.tap()
                    function tap() {
                        if (cell.kind === ChatSmileViewCells.Delete)
                            look.view.deleteTapped()
                        else if (cell.kind === ChatSmileViewCells.Smiley)
                            look.view.cellTapped(cell.code)
                    }
                    Image {
                        id: still
                        anchors.centerIn: parent
                        visible: cell.kind === ChatSmileViewCells.Smiley
                        source: cell.source
                        width: still.implicitWidth * 1.5
                        height: still.implicitHeight * 1.5
                    }
                    PathIcon {
                        anchors.centerIn: parent
                        visible: cell.kind === ChatSmileViewCells.Delete
                        width: 36
                        height: 24
                        color: "#888888"
                        path: "M 10 0 L 36 0 L 36 24 L 10 24 L 0 12 Z M 17 6 L 19 4 L 24 9 L 29 4 L 31 6 L 26 11 L 31 16 L 29 18 L 24 13 L 19 18 L 17 16 L 22 11 Z"
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: cell.kind !== ChatSmileViewCells.Empty
                        onClicked: cell.tap()
                    }
                }
            }
        }

        // A drag across the cells takes the pointer from them, so the cell a swipe ends on is not
        // tapped; the page turn itself comes from the screen-wide swipe the bar hands the picker.
        DragHandler {
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
        }
    }

    Row {
        objectName: "footPageGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 30
        spacing: 4
        Repeater {
            model: look.view.pageCount
            delegate: SkinSmilePageRadioButton {
                id: dot
                required property int index
                objectName: "pageDot" + dot.index
                Accessible.name: ControlNames.page.replace("{X}", String(dot.index + 1))
                anchors.verticalCenter: parent.verticalCenter
                // The picker decides the page; the dot only asks.
                checkable: false
                checked: look.view.currentPage === dot.index
                onClicked: look.view.selectPage(dot.index)
            }
        }
    }
}
