import QtQuick
import QtQuick.Templates as T

// A row of the drop-down's list: at least 50 high, as wide as the list, its label accent blue when
// the row is the selected one. A row takes its own taps (the press still chooses it), so they never
// reach the screen-wide tap that shows and hides the top bar.
T.ItemDelegate {
    id: row

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 120
    implicitHeight: 50
    Accessible.role: Accessible.ListItem
    Accessible.name: row.text

    background: Rectangle {
        color: row.down ? "#EEEEEE" : "#FFFFFF"
    }
    contentItem: Text {
        objectName: "rowLabel"
        leftPadding: 12
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 18
        color: row.highlighted ? "#1CB0E7" : "#333333"
        text: row.text
    }
}
