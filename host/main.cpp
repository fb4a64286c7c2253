#include <cstdlib>
#include <iostream>

#include "app/startup.hpp"
#include "assets/embedded.hpp"
#include "tray/tray.hpp"

int main()
{
    const auto endpoint = app::endpointFor(std::getenv(app::portVariable), std::cerr);
    if (!endpoint) return 2;
    if (const int status = app::startHost(embeddedAssets(), endpoint->address, std::cerr); status != 0) return status;
    runTray(endpoint->clientUrl);
    return 0;
}
