pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The vote pop-up: a light veil over the room (a tap on it goes no further) and the box with the
// title, the question, the lettered options, the clock and the footer; after a submit the waiting
// text, after the results one bar per option on a common baseline.
Item {
    id: look
    required property TheVote view

    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        objectName: "voteVeil"
    }
    Rectangle {
        anchors.fill: parent
        color: "#33000000"
    }

    Rectangle {
        id: box
        objectName: "voteBox"
        width: Math.min(look.width - 20, 640)
        height: column.height + 24
        anchors.centerIn: parent
        radius: 6
        color: "#ffffff"
        border.color: "#dddddd"

        Column {
            id: column
            x: 0
            y: 12
            width: box.width
            spacing: 12

            Text {
                objectName: "voteTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
                font.bold: true
                color: "#333333"
                text: look.view.title
            }
            Text {
                objectName: "timerLabel"
                visible: look.view.timerShown
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16
                color: "#666666"
                text: look.view.timerText
            }
            Item {
                id: voteGroup
                objectName: "voteGroup"
                visible: look.view.voteGroupShown
                width: parent.width
                height: visible ? groupColumn.height : 0
                Column {
                    id: groupColumn
                    width: parent.width
                    spacing: 12
                    Text {
                        objectName: "voteContent"
                        x: 16
                        width: parent.width - 32
                        wrapMode: Text.Wrap
                        font.pixelSize: 18
                        color: "#333333"
                        textFormat: Text.PlainText // the teacher's text, shown as written
                        text: look.view.voteContent
                    }
                    Row {
                        objectName: "voteSelectView"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Math.max(4, Math.min(16, (voteGroup.width - 60 * look.view.options.length) / Math.max(1, look.view.options.length)))
                        Repeater {
                            model: look.view.options
                            delegate: Item {
                                id: option
                                required property string modelData
                                required property int index
                                objectName: "voteOption" + modelData
                                width: 60
                                height: 60
                                property bool chosen: look.view.selected[index] === true
                                // The vote button's looks: a second, accent ellipse while pressed or
                                // chosen, and a white letter when chosen.
                                Rectangle {
                                    anchors.fill: parent
                                    color: "transparent"
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    anchors.margins: 2
                                    radius: width / 2
                                    color: "#ffffff"
                                    border.color: "#1CB0E7"
                                    border.width: 2
                                }
                                Rectangle {
                                    objectName: "voteOptionMark"
                                    visible: option.chosen || optionTap.pressed
                                    anchors.fill: parent
                                    anchors.margins: 2
                                    radius: width / 2
                                    color: "#1CB0E7"
                                }
                                Text {
                                    anchors.centerIn: parent
                                    font.pixelSize: 24
                                    font.bold: true
                                    color: option.chosen ? "#ffffff" : "#333333"
                                    text: option.modelData
                                }
                                MouseArea {
                                    id: optionTap
                                    anchors.fill: parent
                                    onClicked: look.view.tapOption(option.index)
                                }
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "voteSubmitGroup"
                visible: look.view.submitShown
                width: parent.width
                height: visible ? 150 : 0
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                font.pixelSize: 16
                color: "#666666"
                text: look.view.submitText
            }
            Item {
                id: resultGroup
                objectName: "voteResultGroup"
                visible: look.view.resultShown
                width: parent.width
                height: visible ? 160 : 0
                property int count: look.view.results.length
                // The bars stand 90 px apart (fewer when many must fit), centred on the row.
                property int step: Math.min(90, Math.floor((width - 20) / Math.max(1, count)))
                property int rowLeft: Math.floor((width - count * step + (step - 20)) * 0.5)

                Repeater {
                    model: look.view.results
                    delegate: Item {
                        id: bar
                        required property var modelData
                        required property int index
                        objectName: "voteResult" + modelData.letter
                        x: resultGroup.rowLeft + index * resultGroup.step
                        y: 130
                        width: 20
                        Rectangle {
                            id: fill
                            objectName: "voteBar" + bar.modelData.letter
                            y: -height
                            width: 20
                            height: bar.modelData.height
                            color: bar.modelData.colour
                        }
                        Text {
                            objectName: "voteCount" + bar.modelData.letter
                            x: -10
                            width: 40
                            y: -20 - fill.height
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 16
                            color: "#666666"
                            text: bar.modelData.count
                        }
                        Text {
                            x: -10
                            width: 40
                            y: 2
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 16
                            color: "#666666"
                            text: bar.modelData.letter
                        }
                        Text {
                            x: -20
                            width: 60
                            y: 20
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 11
                            color: "#999999"
                            text: bar.modelData.percent + "%"
                        }
                        MouseArea {
                            id: press
                            x: 0
                            y: -100
                            width: 20
                            height: 100
                        }
                        Rectangle {
                            objectName: "voteTip" + bar.modelData.letter
                            visible: press.pressed && bar.modelData.tip !== ""
                            x: -width
                            y: press.mouseY - 100 - height
                            width: 120
                            height: tipText.height + 12
                            radius: 4
                            color: "#f7f7f7"
                            border.color: "#cccccc"
                            z: 10
                            Text {
                                id: tipText
                                x: 6
                                y: 6
                                width: 108
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                color: "#333333"
                                textFormat: Text.PlainText
                                text: bar.modelData.tip
                            }
                        }
                    }
                }
                Rectangle {
                    x: 0
                    y: 130
                    width: parent.width
                    height: 1
                    color: "#DDDDD9"
                }
            }
            Rectangle {
                objectName: "voteFootGroup"
                visible: look.view.footShown
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 44
                radius: 22
                color: footTap.pressed ? "#0e8fc0" : "#1CB0E7"
                Text {
                    anchors.centerIn: parent
                    font.pixelSize: 18
                    color: "#ffffff"
                    text: look.view.footLabel
                }
                MouseArea {
                    id: footTap
                    anchors.fill: parent
                    onClicked: look.view.tapFoot()
                }
            }
        }
    }
}
