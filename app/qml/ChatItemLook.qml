import QtQuick
import Vexa.Looks

Item {
    id: look
    required property ChatItem view

    anchors.fill: parent
    Text {
        objectName: "nameLabel"
        x: 84
        y: 8
        height: 26
        width: parent.width - 108
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 20
        color: look.view.nameColor
        text: look.view.nickName
    }
}
