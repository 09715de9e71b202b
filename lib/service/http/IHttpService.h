#pragma once

#include "lib/service/http/HttpVO.h"

namespace vexa::lib {

// HTTP loads whose results come back as events on the bus: the request's completion event on
// success, "com.talvor.events.http.HttpEvent.error" on failure. Both return at once.
class IHttpService {
public:
    virtual ~IHttpService() = default;
    virtual void load(HttpVOPtr request) = 0;
    // A status poll of a long server-side job: re-asks while the reply's code is 1 or 2.
    virtual void load2(HttpVOPtr request) = 0;
};

} // namespace vexa::lib
