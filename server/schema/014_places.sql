-- Hotel business places run by this system, with the business date of each.
CREATE TABLE DZ010MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL PRIMARY KEY,
    TASK_DATE    VARCHAR(8),
    U_EMP_NO     VARCHAR(10),
    U_DATE       VARCHAR(19),
    U_IP         VARCHAR(15)
);
