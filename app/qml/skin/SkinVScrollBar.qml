import QtQuick
import QtQuick.Templates as T

// The vertical scroll bar: track and thumb, no arrow buttons. At 0.9 in normal; inactive it fades
// to 0.5 and hides the thumb; disabled it fades to 0.5.
T.ScrollBar {
    id: bar

    readonly property string skinState: !bar.enabled ? "disabled" : bar.active ? "normal" : "inactive"
    property bool thumbShown: true

    orientation: Qt.Vertical // qmllint disable
    implicitWidth: 13
    implicitHeight: 10
    minimumSize: 12 / Math.max(bar.height, 12)
    opacity: 0.9
    state: bar.skinState

    background: SkinScrollerBarTrack {
        objectName: "track"
        disabled: !bar.enabled
    }
    contentItem: SkinScrollerBarThumb {
        objectName: "thumb"
        disabled: !bar.enabled
        visible: bar.thumbShown
    }
    states: [
        State { name: "inactive"; PropertyChanges { target: bar; opacity: 0.5; thumbShown: false } },
        State { name: "disabled"; PropertyChanges { target: bar; opacity: 0.5 } },
        State { name: "normal"; PropertyChanges { target: bar; opacity: 0.9 } }
    ]
}
