-- Golf booking: the golf waiting list, the tee sheet view of the slot picker
-- and the members the tee sheet marks with colours of their own.

-- Golf waiting list; WAIT_SEQ is numbered per WAIT_DATE by the allocator.
CREATE TABLE CC020MS (
    WAIT_DATE      VARCHAR(8)    NOT NULL,
    WAIT_SEQ       INTEGER       NOT NULL,
    STATUS_CODE    VARCHAR(2)    NOT NULL,
    COME_DATE      VARCHAR(8)    NOT NULL,
    COME_TIME      VARCHAR(4),
    COURSE_CODE    VARCHAR(2),
    ACCEPT_NO      VARCHAR(10),
    MEMBER_NO      VARCHAR(10),
    GUEST_TYPE     VARCHAR(3),
    CHARGE_GUBUN   VARCHAR(3),
    RATE_GUBUN     VARCHAR(3),
    PERSON_CNT     INTEGER,
    GUEST_NAME     VARCHAR(30),
    GUEST_ID_NO    VARCHAR(100),
    GUEST_TEL_NO   VARCHAR(100),
    MOBILE_NO      VARCHAR(100),
    ACCEPT_NAME    VARCHAR(30),
    ACCEPT_TEL_NO  VARCHAR(20),
    RSV_WAY        VARCHAR(2),
    REMARKS        VARCHAR(200),
    RSV_NO         VARCHAR(10),
    I_EMP_NO       VARCHAR(10),
    I_DATE         VARCHAR(19),
    I_IP           VARCHAR(15),
    U_EMP_NO       VARCHAR(10),
    U_DATE         VARCHAR(19),
    U_IP           VARCHAR(15),
    PRIMARY KEY (WAIT_DATE, WAIT_SEQ)
);
CREATE INDEX IX_CC020MS_01 ON CC020MS (COME_DATE);

-- Members the tee sheet marks: DETAIL the member number, ITEM2 the colour
-- set ('A', 'B', or 'C' shared by the others).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0120', '7777700100', '표시회원 A', 'Y', 'A');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0120', '7777700200', '표시회원 B', 'Y', 'B');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0120', '7777700300', '표시회원 C', 'Y', 'C');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0120', '7777700400', '표시회원 C', 'Y', 'C');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0120', '4177700500', '표시회원 C', 'Y', 'C');
