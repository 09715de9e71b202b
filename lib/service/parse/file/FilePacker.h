#pragma once

#include "framework/Injector.h"
#include "lib/service/parse/IPacker.h"
#include "lib/service/parse/file/PackFileCmdOt_1.h"
#include "lib/service/parse/file/PackFileCmdOt_2.h"
#include "lib/service/parse/file/PackFileCmdOt_3.h"
#include "lib/service/parse/file/PackFileCmdOt_4.h"
#include "lib/service/parse/file/PackFileCmdOt_5.h"
#include "lib/service/parse/file/PackFileCmdOt_7.h"
#include "lib/service/parse/file/PackFileCmdOt_8.h"

namespace vexa::lib {

// The file module's codec (module 4). Only decoding runs in this client; the encoder writes the
// layouts the server reads.
class FilePacker final : public fw::Actor, public IPacker {
public:
    // Protocol type 1, magic 8. A command without a layout gets an empty body; a record of the wrong
    // class, or a file whose class does not match its kind, is refused (empty result).
    QByteArray pack(const PackCmdInVO& record) override;
    void unpack(ByteUnPackData& frame) override;

    // One body each, read from the reader's position; check the reader before using the result.
    PackFileCmdOt_1 assignFile(ByteReader& in);
    PackFileCmdOt_2 addFile(ByteReader& in);
    PackFileCmdOt_3 syncDocFileState(ByteReader& in);
    PackFileCmdOt_4 syncMediaFileState(ByteReader& in);
    PackFileCmdOt_5 removeFile(ByteReader& in);
    PackFileCmdOt_7 updateMediaFileState(ByteReader& in);
    PackFileCmdOt_8 fileIdCreate(ByteReader& in);
};

} // namespace vexa::lib
