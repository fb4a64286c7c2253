#include <iostream>

#include "app/startup.hpp"
#include "assets/embedded.hpp"
#include "tray/tray.hpp"

int main()
{
    if (const int status = app::startHost(embeddedAssets(), app::hostAddress, std::cerr); status != 0) return status;
    runTray(app::clientUrl);
    return 0;
}
