import QtQuick

// The document panel's background, under the content group that the view itself carries.
Rectangle {
    objectName: "backBg"
    anchors.fill: parent
    color: "#ffffff"
    visible: view.backgroundShown
}
