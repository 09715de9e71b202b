import QtQuick
import Vexa.Looks

// One row of the chat list, of one of three kinds: a chat row (head picture, the sender's name in the
// colour of the sender's role, the message as rich text with its smileys right under the name), a
// system row (the text centred on a box) or a time row (the time of the message under it). Rows are
// reused for other messages, so each kind's parts are there and only the row's own kind shows. No row
// is taller than half the list.
Item {
    id: row
    required property string kind
    required property string nickName
    required property color nameColor
    required property string html
    required property string time
    required property var head
    required property int userId

    readonly property bool isChat: row.kind === "chat"
    readonly property bool isSystem: row.kind === "system"
    readonly property real listHeight: ListView.view ? ListView.view.height : 600

    objectName: row.isChat ? "chatItem" : (row.isSystem ? "chatSystemItem" : "chatTimeItem")
    Accessible.role: Accessible.ListItem
    Accessible.name: row.isChat ? row.nickName + ": " + content.plainText
                                : (row.isSystem ? content.plainText : row.time)
    width: ListView.view ? ListView.view.width : 0
    height: row.isChat ? Math.max(80, content.y + content.height + 12)
                       : (row.isSystem ? bgRect.y + bgRect.height + 10 : 40)

    HeadPicture {
        objectName: "headImg"
        visible: row.isChat
        x: 14
        y: 10
        width: 60
        height: 60
        picture: row.isChat ? row.head : undefined
    }
    Text {
        objectName: "nameLabel"
        visible: row.isChat
        x: 84
        y: 8
        height: 26
        width: row.width - 108
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 20
        color: row.nameColor
        text: row.isChat ? row.nickName : ""
    }
    Rectangle {
        id: bgRect
        objectName: "bgRect"
        visible: row.isSystem
        width: Math.max(60, row.width - 166)
        height: content.height + 40
        x: (row.width - width) / 2
        y: 10
        radius: 8
        color: "#e9eef2"
    }
    ChatRowText {
        id: content
        objectName: "content"
        visible: row.kind !== "time"
        // A system row is a plain text field: smiley codes stay text.
        smileys: row.isChat
        centered: row.isSystem
        textWidth: row.isSystem ? bgRect.width - 40 : row.width - 108
        maxHeight: Math.max(60, row.listHeight / 2 - (row.isSystem ? 60 : 50))
        x: row.isSystem ? row.width / 2 - width / 2 : 84
        y: row.isSystem ? bgRect.y + 20 : 38
        html: row.kind !== "time" ? row.html : ""
    }
    Text {
        objectName: "tiemLabel"
        visible: row.kind === "time"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.pixelSize: 18
        color: "#999999"
        text: row.kind === "time" ? row.time : ""
    }
}
