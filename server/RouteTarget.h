// What the endpoint groups of the reference service add their routes to.
#pragma once

namespace httplib {
class Server;
}  // namespace httplib

namespace norvane::service {
class ReferenceService;
}  // namespace norvane::service
