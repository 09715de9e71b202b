import QtQuick
import QtQuick.Templates as T

// The horizontal scroll bar: track and thumb, no arrow buttons, the thumb shown in every state.
T.ScrollBar {
    id: bar

    readonly property string skinState: !bar.enabled ? "disabled" : bar.active ? "normal" : "inactive"

    orientation: Qt.Horizontal // qmllint disable
    implicitWidth: 35
    implicitHeight: 15
    minimumSize: 12 / Math.max(bar.width, 12)
    state: bar.skinState

    background: SkinScrollerBarTrack {
        objectName: "track"
        disabled: !bar.enabled
    }
    contentItem: SkinScrollerBarThumb {
        objectName: "thumb"
        disabled: !bar.enabled
    }
    states: [
        State { name: "inactive"; PropertyChanges { target: bar; opacity: 0.5 } },
        State { name: "disabled"; PropertyChanges { target: bar; opacity: 0.5 } },
        State { name: "normal"; PropertyChanges { target: bar; opacity: 1 } }
    ]
}
