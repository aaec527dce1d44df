-- Failed member password checks: after too many within a while the check
-- refuses without comparing, so a PIN cannot be tried through.
CREATE TABLE MEMBER_PWD_FAIL (
    MEMBER_NO      VARCHAR(10)  NOT NULL PRIMARY KEY,
    FAIL_CNT       INTEGER      NOT NULL,
    FIRST_FAIL_AT  VARCHAR(19)  NOT NULL
);
