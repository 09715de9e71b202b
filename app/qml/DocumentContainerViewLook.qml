import QtQuick
import Vexa.Looks

// The document panel's background, under the content group that the view itself carries.
Rectangle {
    id: look
    required property DocumentContainerView view

    objectName: "backBg"
    anchors.fill: parent
    color: "#ffffff"
    visible: look.view.backgroundShown
}
