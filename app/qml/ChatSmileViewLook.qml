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

        Row {
            objectName: "facePageGroup"
            x: -look.view.currentPage * look.width
            Behavior on x {
                NumberAnimation {
                    duration: 200
                }
            }
            Repeater {
                model: look.view.pages
                delegate: Grid {
                    id: page
                    required property var modelData
                    width: look.width
                    height: faceGroup.height
                    columns: 7
                    leftPadding: 15
                    rightPadding: 15
                    topPadding: 15
                    bottomPadding: 10
                    Repeater {
                        model: page.modelData
                        delegate: Item {
                            id: cell
                            required property var modelData
                            objectName: cell.modelData.kind === "smile" ? cell.modelData.code
                                        : (cell.modelData.kind === "del" ? "DelSmile" : "")
                            width: (look.width - 30) / 7
                            height: (faceGroup.height - 25) / 3
                            Image {
                                id: still
                                anchors.centerIn: parent
                                visible: cell.modelData.kind === "smile"
                                source: cell.modelData.source
                                width: still.implicitWidth * 1.5
                                height: still.implicitHeight * 1.5
                            }
                            PathIcon {
                                anchors.centerIn: parent
                                visible: cell.modelData.kind === "del"
                                width: 36
                                height: 24
                                color: "#888888"
                                path: "M 10 0 L 36 0 L 36 24 L 10 24 L 0 12 Z M 17 6 L 19 4 L 24 9 L 29 4 L 31 6 L 26 11 L 31 16 L 29 18 L 24 13 L 19 18 L 17 16 L 22 11 Z"
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: cell.modelData.kind !== "empty"
                                onClicked: cell.modelData.kind === "del" ? look.view.deleteTapped()
                                                                         : look.view.cellTapped(cell.modelData.code)
                            }
                        }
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
        spacing: 10
        Repeater {
            model: look.view.pages.length
            delegate: Rectangle {
                id: dot
                required property int index
                objectName: "pageDot" + dot.index
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 6
                color: look.view.currentPage === dot.index ? "#1CB0E7" : "#cccccc"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    onClicked: look.view.selectPage(dot.index)
                }
            }
        }
    }
}
