/*
 * Requests pass through `Answer`, which asks `Admit` whether a fault is due and then either makes
 * up a reply or has the server give the real one. Orders arrive over the /control/ routes and wait
 * in `_faults`, which `_lock` guards together with the record of requests. That lock must be free
 * again before the server is called, because handlers such as that of /control/requests take it
 * themselves.
 */
#include "standins/server/TestControls.h"

#include <ranges>
#include <set>

namespace zarnok::server {

TestControls::TestControls(Server& server) : _server(server)
{
    server.AdmitTesters();
    server.Route("POST /control/fault", Access::Public, [this](const Request& request) { return AddFault(request); });
    server.Route("POST /control/heal", Access::Public, [this](const Request&) {
        Heal();
        return Reply{};
    });
    server.Route("GET /control/requests", Access::Public, [this](const Request&) {
        const std::scoped_lock lock(_lock);
        return Document(_requests);
    });
    server.Route("POST /control/option", Access::Public, [&server](const Request& request) {
        server.SetOption(request.Param("name"), request.Param("value"));
        return Reply{};
    });
    server.Route("POST /control/expire-tokens", Access::Public, [&server](const Request&) {
        server.Db().Run("UPDATE tokens SET expires = 0");
        return Reply{};
    });
}

Reply TestControls::Answer(const Request& request)
{
    // Requests to /control/ are neither recorded nor spoiled, so a fault that matches everything
    // cannot shut out the order that heals it.
    const auto fault = request.path.starts_with("/control/") ? std::nullopt : Admit(request);
    if (!fault)
        return _server.Answer(request);
    if (fault->kind != "truncate" && fault->kind != "corrupt")
        _server.NoteRequest(request);

    if (fault->kind == "fail")
        return HttpError(500, "Out of order");
    if (fault->kind == "refuse")
        return Refusal(400, 400, "Refused");
    if (fault->kind == "rubbish")
        return {.body = "<html>\xFF\xFE{\"status\": [200, rubbish"};
    if (fault->kind == "redirect")
        return {.status = 307, .headers = {{"Location", fault->body}}};
    if (fault->kind == "reply")
        return {.status = fault->status, .body = fault->body};

    auto reply = _server.Answer(request);
    // A corrupt reply keeps its length: of 5 bytes, the one at index 2 has its lowest bit flipped.
    if (fault->kind == "truncate")
        reply.cutShort = true;
    else if (!reply.body.empty())
        reply.body[reply.body.size() / 2] ^= 1;
    return reply;
}

void TestControls::Heal()
{
    const std::scoped_lock lock(_lock);
    _faults.clear();
    ++_healings;
    _healed.notify_all();
}

Reply TestControls::AddFault(const Request& request)
{
    // `Answer` treats what its comparisons leave over as corrupt, so a new kind needs a branch
    // there as well as a name here.
    static const std::set<std::string> kinds{"fail",  "refuse", "rubbish",  "redirect",
                                             "reply", "stall",  "truncate", "corrupt"};
    if (!kinds.contains(request.Param("kind")))
        return HttpError(400, "Unknown kind of fault");

    const std::scoped_lock lock(_lock);
    _faults.push_back({.match = request.Param("match"),
                       .kind = request.Param("kind"),
                       .body = request.Param("body"),
                       .status = static_cast<int>(request.IntParam("status").value_or(200)),
                       .skip = request.IntParam("skip").value_or(0),
                       .times = request.IntParam("times").value_or(-1)});
    return {};
}

std::optional<TestControls::Fault> TestControls::Admit(const Request& request)
{
    const auto line = request.method + " " + request.target;
    std::unique_lock lock(_lock);
    _requests.push_back(
        {{"line", line}, {"headers", request.headers}, {"params", request.params}, {"body", request.body}});

    // The latest order comes first, so that a test can override an earlier one.
    for (Fault& fault : std::views::reverse(_faults)) {
        // Only matching requests use up `skip`. With skip 2 and times 1, two matches pass, the
        // third gets the fault, and later ones find times at 0.
        if (fault.times == 0 || line.find(fault.match) == std::string::npos || fault.skip-- > 0)
            continue;
        --fault.times;
        if (fault.kind != "stall")
            return fault;
        // Waiting releases the lock, so `Heal` can get in. It empties `_faults`, so neither
        // `fault` nor the loop may be touched afterwards.
        _healed.wait(lock, [this, before = _healings] { return _healings != before; });
        break;
    }
    return std::nullopt;
}

} // namespace zarnok::server
