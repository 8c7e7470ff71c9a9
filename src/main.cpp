#include "ui/app/application.h"

int main(int argc, char** argv)
{
    return pelmo::CRZ42TextApp(argc, argv).Run();
}
