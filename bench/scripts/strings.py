# Building a long text a piece at a time, then looking through it.
def main():
    s = ""
    for i in range(1, 300001):
        s += "x" + str(i % 10)
    count = 0
    for i in range(1, len(s) + 1, 1000):
        if s[i - 1:i] == "x":
            count = count + 1
    return len(s) + count + s.find("x9x0") + 1


if __name__ == "__main__":
    print(main())
