import QtQuick
import Vexa.Looks

Rectangle {
    id: look
    required property ChatInputView view

    width: parent ? parent.width : 0
    height: look.view.shownHeight
    color: "#ffffff"

    Column {
        width: parent.width

        Row {
            id: buttons
            objectName: "btnGroup"
            visible: look.view.buttonsVisible
            height: 60
            leftPadding: look.view.landscape ? 18 : 30
            rightPadding: leftPadding
            topPadding: 10
            bottomPadding: 10
            // The bar's gaps, narrowed on a narrower screen so the three buttons stay on it.
            readonly property real buttonsWidth: sayButton.width + roseButton.width + filterButton.width
            spacing: Math.max(6, Math.min(look.view.landscape ? 18 : 40,
                                          (look.width - 2 * leftPadding - buttonsWidth) / 2))

            Rectangle {
                id: sayButton
                objectName: "btnSay"
                height: 40
                width: sayRow.width + 30
                radius: 20
                color: sayArea.pressed ? "#1CB0E7" : "#eef3f6"
                border.width: activeFocus ? 2 : 0
                border.color: "#1CB0E7"
                activeFocusOnTab: look.view.sayEnabled
                Accessible.role: Accessible.Button
                Accessible.name: look.view.labelSay
                Accessible.onPressAction: look.view.sayTapped()
                // Keys press on release, after the room screen's Enter has done its part.
                Keys.onReleased: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        look.view.sayTapped()
                        event.accepted = true
                    }
                }
                Row {
                    id: sayRow
                    anchors.centerIn: parent
                    spacing: 6
                    PathIcon {
                        width: 22
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter
                        path: look.view.sayPath
                        color: look.view.sayEnabled ? "#1CB0E7" : "#aaaaaa"
                    }
                    Text {
                        objectName: "labelSay"
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 18
                        color: look.view.sayEnabled ? "#333333" : "#aaaaaa"
                        text: look.view.labelSay
                    }
                }
                MouseArea {
                    id: sayArea
                    anchors.fill: parent
                    enabled: look.view.sayEnabled
                    onClicked: look.view.sayTapped()
                }
            }

            Rectangle {
                id: roseButton
                objectName: "btnRose"
                height: 40
                width: roseRow.width + 30
                radius: 20
                color: roseArea.pressed ? "#1CB0E7" : "#eef3f6"
                border.width: activeFocus ? 2 : 0
                border.color: "#1CB0E7"
                activeFocusOnTab: look.view.roseEnabled
                Accessible.role: Accessible.Button
                Accessible.name: look.view.labelRose
                Accessible.onPressAction: look.view.roseTapped()
                // Keys press on release, after the room screen's Enter has done its part.
                Keys.onReleased: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        look.view.roseTapped()
                        event.accepted = true
                    }
                }
                Row {
                    id: roseRow
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle {
                        width: 18
                        height: 18
                        radius: 9
                        anchors.verticalCenter: parent.verticalCenter
                        color: look.view.roseEnabled ? "#ff4f7a" : "#aaaaaa"
                    }
                    Text {
                        objectName: "labelRose"
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 18
                        color: look.view.roseEnabled ? "#333333" : "#aaaaaa"
                        text: look.view.labelRose
                    }
                }
                MouseArea {
                    id: roseArea
                    anchors.fill: parent
                    enabled: look.view.roseEnabled
                    onClicked: look.view.roseTapped()
                }
            }

            SkincToggleButton {
                id: filterButton
                objectName: "btnFilter"
                activeFocusOnTab: true
                anchors.verticalCenter: parent.verticalCenter
                // The bar decides the filter; the toggle shows it.
                checkable: false
                checked: look.view.filterOn
                text: look.view.labelFilter
                onClicked: look.view.filterTapped()
            }
        }

        Row {
            objectName: "inputGroup"
            visible: look.view.inputVisible
            height: 60
            width: parent.width
            leftPadding: 10
            rightPadding: 10
            spacing: 10

            Rectangle {
                objectName: "textinputBorder"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 20 - 20 - 40 - 93
                height: 40
                radius: 20
                border.color: "#cccccc"
                border.width: 1
                clip: true
                // The field itself is made in code; its host speaks for it.
                Item {
                    objectName: "richTextInputSp"
                    Accessible.role: Accessible.EditableText
                    Accessible.name: ControlNames.message
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                }
            }
            Item {
                id: inputIconGroup
                objectName: "inputIconGroup"
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                // Named after what it brings up.
                Accessible.name: look.view.showKeyBord ? ControlNames.smileys : ControlNames.keyboard
                Accessible.onPressAction: look.view.toggleTapped()
                // Keys press on release, after the room screen's Enter has done its part.
                Keys.onReleased: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        look.view.toggleTapped()
                        event.accepted = true
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: "transparent"
                    border.width: 2
                    border.color: "#1CB0E7"
                    visible: inputIconGroup.activeFocus
                }
                PathIcon {
                    objectName: "inputIcon"
                    anchors.centerIn: parent
                    width: 32
                    height: look.view.iconHeight
                    path: look.view.iconPath
                    color: "#888888"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: look.view.toggleTapped()
                }
            }
            SkinSendButton {
                objectName: "btnSend"
                activeFocusOnTab: true
                anchors.verticalCenter: parent.verticalCenter
                text: look.view.labelSend
                onClicked: look.view.sendTapped()
            }
        }

        Item {
            objectName: "smileHost"
            visible: look.view.smileVisible
            width: parent.width
            height: look.view.smileVisible ? look.view.pickerHeight : 0
        }
    }
}
