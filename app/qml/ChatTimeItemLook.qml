import QtQuick
import Vexa.Looks

Item {
    id: look
    required property ChatTimeItem view

    anchors.fill: parent
    Text {
        objectName: "tiemLabel"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.pixelSize: 18
        color: "#999999"
        text: look.view.time
    }
}
