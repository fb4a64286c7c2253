/*
 * Starts the host, then hands control to the tray.
 */
#include <cstdlib>
#include <iostream>

#include "app/startup.hpp"
#include "assets/embedded.hpp"
#include "tray/tray.hpp"

int main()
{
    const auto endpoint = app::endpointFor(std::getenv(app::portVariable), std::cerr);
    if (!endpoint) return 2;
    const int status = app::startHost(embeddedAssets(), endpoint->address, std::cerr);
    // A failed listen still runs the tray, given the port too; other nonzero statuses end the
    // process.
    if (status == app::listenFailedStatus) return runTray(endpoint->clientUrl, endpoint->port);
    if (status != 0) return status;
    return runTray(endpoint->clientUrl);
}
