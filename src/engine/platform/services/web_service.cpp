/*
 * Answers web requests for a desktop with a window. The public entry points check the address
 * first and then hand over to the virtual methods, so a derived service that replaces those
 * receives http and https addresses from them without checking again.
 */
#include "engine/platform/services/web_service.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/log.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

bool IsConnected(const ifaddrs& link) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

// A local file or a program would as readily be opened or read.
bool IsWebAddress(std::string_view url) {
    if (url.starts_with("https://") || url.starts_with("http://")) return true;
    Log::Warning("Not a web address: \"{}\"", url);
    return false;
}

}  // namespace

bool WebService::IsReachable() const {
    ifaddrs* links = nullptr;
    if (Window::Kind() != Display::Window || getifaddrs(&links) != 0) return false;
    bool connected = false;
    // Stops at the first connected link; the list is still freed from its head, which `links`
    // keeps.
    for (const ifaddrs* link = links; link && !connected; link = link->ifa_next) connected = IsConnected(*link);
    freeifaddrs(links);
    return connected;
}

bool WebService::OpenPage(std::string_view url) {
    // The copy gives the view a terminating zero, which `SDL_OpenURL` needs.
    return IsWebAddress(url) && ShowInBrowser(std::string(url));
}

Reply<std::string> WebService::Download(std::string_view url) {
    if (!IsWebAddress(url)) return Reply<std::string>::Failure("Not a web address");
    return Fetch(std::string(url));
}

Reply<std::string> WebService::Fetch(const std::string&) {
    return Reply<std::string>::Failure("There is no web client on this device");
}

bool WebService::ShowInBrowser(const std::string& url) {
    if (Window::Kind() != Display::Window) return false;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace engine
