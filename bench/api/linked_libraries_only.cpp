// Does nothing, linked to the shared libraries punctavo-cli loads and with the
// C++ runtime linked in as punctavo-cli has it: its start from exec to exit is
// the floor under any start of punctavo-cli.
int main() { return 0; }
