pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The vote pop-up: the box with the title, the question, the lettered options, the clock and the
// footer; after a submit the waiting text, after the results one bar per option on a common
// baseline. The pop-up is not modal: a tap on the box goes no further, the room around stays usable.
Item {
    id: look
    required property TheVote view

    anchors.fill: parent

    Rectangle {
        id: box
        objectName: "voteBox"
        width: Math.min(look.width - 20, 640)
        height: column.height + 24
        anchors.centerIn: parent
        radius: 6
        color: "#ffffff"
        border.color: "#dddddd"
        clip: true

        // Taps on the box, also between its controls, stay in the pop-up.
        MouseArea {
            objectName: "voteBoxTaps"
            anchors.fill: parent
        }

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
                // The question and the options, at least as high as the result bars need; the
                // submitted and result areas take this height.
                implicitHeight: Math.max(170, voteContent.implicitHeight + 12 + 60)
                height: visible ? implicitHeight : 0
                Text {
                    id: voteContent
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
                    y: voteGroup.implicitHeight - 60
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Math.max(4, Math.min(16, (voteGroup.width - 60 * optionRepeater.count) / Math.max(1, optionRepeater.count)))
                    Repeater {
                        id: optionRepeater
                        model: look.view.options
                        delegate: SkinVoteButton {
                            id: option
                            required property string letter
                            required property bool chosen
                            required property int index
                            objectName: "voteOption" + letter
                            width: 60
                            height: 60
                            text: letter
                            // The view decides the choice (one at a time in a single-choice vote).
                            checkable: false
                            checked: chosen
                            onClicked: look.view.tapOption(option.index)
                        }
                    }
                }
            }
            Text {
                objectName: "voteSubmitGroup"
                visible: look.view.submitShown
                width: parent.width
                height: visible ? voteGroup.implicitHeight : 0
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
                height: visible ? voteGroup.implicitHeight : 0
                property int count: look.view.results.count
                // The bars stand 90 px apart (fewer when many must fit), centred on the row.
                property int step: Math.min(90, Math.floor((width - 20) / Math.max(1, count)))
                property int rowLeft: Math.floor((width - count * step + (step - 20)) * 0.5)

                Repeater {
                    model: look.view.results
                    delegate: Item {
                        id: bar
                        required property string letter
                        required property int voters
                        required property int percent
                        required property real barHeight
                        required property color colour
                        required property string tip
                        required property int index
                        objectName: "voteResult" + letter
                        x: resultGroup.rowLeft + index * resultGroup.step
                        y: 130
                        width: 20
                        Rectangle {
                            id: fill
                            objectName: "voteBar" + bar.letter
                            y: -height
                            width: 20
                            height: bar.barHeight
                            color: bar.colour
                        }
                        Text {
                            objectName: "voteCount" + bar.letter
                            x: -10
                            width: 40
                            y: -20 - fill.height
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 16
                            color: "#666666"
                            text: bar.voters
                        }
                        Text {
                            x: -10
                            width: 40
                            y: 2
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 16
                            color: "#666666"
                            text: bar.letter
                        }
                        Text {
                            x: -20
                            width: 60
                            y: 20
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 11
                            color: "#999999"
                            text: bar.percent + "%"
                        }
                        MouseArea {
                            id: press
                            x: 0
                            y: -100
                            width: 20
                            height: 100
                        }
                        // Left of the bar with its bottom at the finger, kept inside the result area.
                        Rectangle {
                            objectName: "voteTip" + bar.letter
                            visible: press.pressed && bar.tip !== ""
                            x: Math.max(-bar.x, Math.min(resultGroup.width - bar.x - width, -width))
                            y: Math.max(-bar.y, Math.min(resultGroup.height - bar.y - height,
                                                         press.mouseY - 100 - height))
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
                                text: bar.tip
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
                Accessible.role: Accessible.Button
                Accessible.name: look.view.footLabel
                Accessible.onPressAction: look.view.tapFoot()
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
