/*
 * Defines two separate sets of type numbers and two lists of material type names. A number has
 * meaning only together with its set, so the two must not be compared with each other.
 */
#pragma once

#include <QStringList>

namespace vexa::lib {

// `FileVO.fileType`, then the courseware material kinds, which reuse the small numbers.
class FileType {
public:
    static constexpr int UNKNOW_TYPE = 0;
    static constexpr int NORMAL_FLASH = 1;
    static constexpr int ISPRING_FLASH = 2;
    static constexpr int VIDEO = 3;
    static constexpr int AUDIO = 4;
    static constexpr int PDF = 5;
    static constexpr int PICTURE_PACKAGE = 6;
    static constexpr int PICUTURE = 7;
    static constexpr int DRAFT = 8;
    static constexpr int OFFICE = 9;
    static constexpr int TEMP_DOCUMENT = 99;

    // The same number differs between the sets: 5 is PDF above but ZAMIC_OFFICE here, and audio is
    // 4 above but 2 here. This set has no 10.
    static constexpr int ZAMIC_UNDEFIND = 0;
    static constexpr int ZAMIC_IMG = 1;
    static constexpr int ZAMIC_AUDIO = 2;
    static constexpr int ZAMIC_VIDEO = 3;
    static constexpr int ZAMIC_QUIZ = 4;
    static constexpr int ZAMIC_OFFICE = 5;
    static constexpr int ZAMIC_ISPRING = 6;
    static constexpr int ZAMIC_ZIP = 7;
    static constexpr int ZAMIC_RECORD = 8;
    static constexpr int ZAMIC_OTHER = 9;
    static constexpr int ZAMIC_SCO = 11;

    // Material type names as the material store spells them.
    static inline const QStringList MATERIAL_TYPE_DOCUMENTS = {QStringLiteral("Document"),
                                                               QStringLiteral("Spring-flash")};
    // "Vedio" is matched as text, so correcting its spelling would stop it from matching the
    // store's name.
    static inline const QStringList METERIAL_TYPE_MEDIAS = {QStringLiteral("Vedio"), QStringLiteral("Audio")};
};

} // namespace vexa::lib
