#include "app/Application.h"

int main(int argc, char** argv)
{
    return RunLedgerix(argc, argv);
}
