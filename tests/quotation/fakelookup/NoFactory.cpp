// A library in the lookup libraries' place that has no factory.
extern "C" __attribute__((visibility("default"))) int kest_version()
{
    return 1;
}
