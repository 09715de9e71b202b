// Every shared contract compiles on its own and stays an interface.
#include "lib/file/IFileModel.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/IResParser.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/user/IAuthController.h"
#include "lib/user/IUser.h"

#include <gtest/gtest.h>
#include <type_traits>

using namespace vexa::lib;

// The trait needs a complete type, so a header that only forward-declares its contract fails the
// build, as does a contract that has lost its last pure virtual function.
static_assert(std::is_abstract_v<IFileModel> && std::is_abstract_v<IMediaStreamModel> &&
              std::is_abstract_v<IMeetingModel> && std::is_abstract_v<IMessageModel> &&
              std::is_abstract_v<IRoomModel> && std::is_abstract_v<IStreamModel> &&
              std::is_abstract_v<IUserModel> && std::is_abstract_v<IResParser> &&
              std::is_abstract_v<ISocketService> && std::is_abstract_v<IStreamService> &&
              std::is_abstract_v<IAuthController> && std::is_abstract_v<IUser>);

// Starts with opened false and turns it on, showing that the setter leaves auth at true. The tab
// result is then read through its base reference, the way code that knows only the common result
// type sees it, while the list stays on the concrete type.
TEST(ContractHeaders, RightsResultsKeepTheirFields) {
    AudioAuthVO audio(true, false);
    audio.setOpened(true);
    EXPECT_TRUE(audio.auth());
    EXPECT_TRUE(audio.opened());
    TopTabAuthVO tabs(false, {0, 2});
    const IAuthVO& asResult = tabs;
    EXPECT_FALSE(asResult.auth());
    EXPECT_EQ(tabs.tabs, (QList<int>{0, 2}));
}
