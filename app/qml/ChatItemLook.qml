import QtQuick
import Vexa.Looks

Item {
    id: look
    required property ChatItem view

    anchors.fill: parent
    HeadPicture {
        objectName: "headImg"
        x: 14
        y: 10
        width: 60
        height: 60
        picture: look.view.head
    }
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
